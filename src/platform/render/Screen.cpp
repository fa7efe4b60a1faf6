#include "platform/render/Screen.h"

#include <algorithm>

namespace platform {
namespace {

// Portrait 9:16 until the app says otherwise, so code that runs before the app has set a size
// still sees the game's usual shape.
int width = 540;
int height = 960;

} // namespace

int Screen::Width() { return width; }

int Screen::Height() { return height; }

void Screen::SetSize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
}

} // namespace platform
