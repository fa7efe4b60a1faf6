#pragma once
// Runs the lifespan executable of this build with some arguments and reads what it printed and
// the PNG files it wrote, for tests of the app and of real rendering.
#include "platform/math/Color32.h"

#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int status = -1;     // the exit status; -1 when it did not exit normally
    std::string output;  // stdout and stderr together
};

// `environment` is put before the command: "NAME=value NAME=value".
GameRun RunGame(const std::string& arguments, const std::string& environment = "");
// Each argument list in a run of its own, all at the same time; the results in the same order.
std::vector<GameRun> RunGames(const std::vector<std::string>& argumentLists);
std::string RenderFixtures();  // tests/fixtures/render

// A picture read from a PNG file; points are pixels from the bottom-left corner, as on screen.
class Picture {
public:
    bool Load(const std::string& path);  // false when the file is missing or not an image
    int Width() const { return width; }
    int Height() const { return height; }
    platform::Color32 At(int x, int y) const;  // clamped to the picture

private:
    int width = 0, height = 0;
    std::vector<platform::Color32> pixels;  // top row first, as in the file
};

} // namespace testing_support
