/*
 * Scales window or normalised coordinates to drawable pixels, flips y to point up, and for
 * positions subtracts the game area's corner.
 */
#include "platform/input/ScreenMapping.h"

#include <algorithm>

namespace platform {
namespace {

// A window reporting a zero size (minimised) maps one to one instead of dividing by zero.
float Scale(int pixels, int window) { return window > 0 ? static_cast<float>(pixels) / static_cast<float>(window) : 1.0f; }

} // namespace

Vector2 ScreenMapping::FromWindow(float x, float y) const {
    const float px = x * Scale(pixelWidth, windowWidth);
    const float py = y * Scale(pixelHeight, windowHeight);
    // With 800 window units over 1600 pixels, y = 10 scales to 20 and flips to 1579, before
    // originY is taken off.
    return {px - static_cast<float>(originX), static_cast<float>(pixelHeight - 1) - py - static_cast<float>(originY)};
}

// Motion is a difference between positions, so neither origin nor height offset applies.
Vector2 ScreenMapping::MotionFromWindow(float dx, float dy) const {
    return {dx * Scale(pixelWidth, windowWidth), -dy * Scale(pixelHeight, windowHeight)};
}

Vector2 ScreenMapping::FromNormalised(float nx, float ny) const {
    // Multiplying by width - 1 makes 1.0 land on the last pixel, not one past it.
    const float x = std::clamp(nx, 0.0f, 1.0f) * static_cast<float>(std::max(pixelWidth - 1, 0));
    const float y = (1.0f - std::clamp(ny, 0.0f, 1.0f)) * static_cast<float>(std::max(pixelHeight - 1, 0));
    return {x - static_cast<float>(originX), y - static_cast<float>(originY)};
}

} // namespace platform
