#include "backends/render/GameRun.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stb_image.h>
#include <sys/wait.h>

namespace testing_support {

namespace {

FILE* StartGame(const std::string& arguments, const std::string& environment) {
    // Mesa, loaded by SDL for GL, leaves a few allocations behind in modules it has unloaded by
    // the time the leak check runs; no suppression can name those, so the child checks no leaks.
    const std::string command = environment + " ASAN_OPTIONS=detect_leaks=0 " LIFESPAN_EXECUTABLE " " + arguments + " 2>&1";
    return popen(command.c_str(), "r");
}

// Each run writes its own pipe and ends on its own, so reading them one after another never stalls.
GameRun FinishGame(FILE* pipe) {
    GameRun run;
    if (!pipe) return run;
    std::array<char, 512> chunk{};
    while (size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), read);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace

GameRun RunGame(const std::string& arguments, const std::string& environment) {
    return FinishGame(StartGame(arguments, environment));
}

std::vector<GameRun> RunGames(const std::vector<std::string>& argumentLists) {
    std::vector<FILE*> pipes;
    for (const std::string& arguments : argumentLists) pipes.push_back(StartGame(arguments, ""));
    std::vector<GameRun> runs;
    for (FILE* pipe : pipes) runs.push_back(FinishGame(pipe));
    return runs;
}

std::string RenderFixtures() { return LIFESPAN_RENDER_FIXTURES; }

bool Picture::Load(const std::string& path) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    const auto* first = reinterpret_cast<const platform::Color32*>(data);
    pixels.assign(first, first + static_cast<size_t>(width) * height);
    stbi_image_free(data);
    return true;
}

platform::Color32 Picture::At(int x, int y) const {
    if (pixels.empty()) return {};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return pixels[static_cast<size_t>(height - 1 - y) * width + x];
}

} // namespace testing_support
