#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Portrait 9:16 until the app says otherwise, so code that runs before the app has set a size
// still sees the game's usual shape.
ScreenArea area{0, 0, 540, 960};
int surfaceWidth = 540;
int surfaceHeight = 960;

constexpr double PORTRAIT_ASPECT = 9.0 / 16.0;  // width over height

} // namespace

int Screen::Width() { return area.width; }

int Screen::Height() { return area.height; }

int Screen::OriginX() { return area.x; }

int Screen::OriginY() { return area.y; }

int Screen::SurfaceWidth() { return surfaceWidth; }

int Screen::SurfaceHeight() { return surfaceHeight; }

void Screen::SetSize(int newWidth, int newHeight) {
    surfaceWidth = std::max(newWidth, 1);
    surfaceHeight = std::max(newHeight, 1);
    area = {0, 0, surfaceWidth, surfaceHeight};
}

void Screen::FitToSurface(int newWidth, int newHeight) {
    SetSize(newWidth, newHeight);
    area = PortraitArea(surfaceWidth, surfaceHeight);
}

ScreenArea Screen::PortraitArea(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width <= height) return {0, 0, width, height};
    const int portraitWidth = std::max(1, static_cast<int>(std::lround(height * PORTRAIT_ASPECT)));
    return {(width - portraitWidth) / 2, 0, portraitWidth, height};
}

} // namespace platform
