/*
 * Converts colours to bytes and blends them with a clamped t.
 */
#include "platform/math/Color.h"

#include "platform/math/Mathf.h"

namespace platform {

namespace {

uint8_t ToByte(float component) {
    // Clamping first keeps the result within 0..255; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

}  // namespace

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace platform
