#pragma once
// Copies of a colour with one channel replaced, so that a channel can be changed in one
// expression:
//
//   material->SetMainColor(CustomColorExtensions::SetA(material->MainColor(), 0.5f));
//   platform::Color32 faded = CustomColorExtensions::SetA(pixel, uint8_t{128});
#include "platform/math/Color.h"
#include "platform/math/Color32.h"

#include <cstdint>

namespace CustomColorExtensions {

platform::Color SetR(platform::Color color, float r);  // channels nominally 0..1, not clamped
platform::Color SetG(platform::Color color, float g);
platform::Color SetB(platform::Color color, float b);
platform::Color SetA(platform::Color color, float a);

platform::Color32 SetR(platform::Color32 color, uint8_t r);  // bytes 0..255
platform::Color32 SetG(platform::Color32 color, uint8_t g);
platform::Color32 SetB(platform::Color32 color, uint8_t b);
platform::Color32 SetA(platform::Color32 color, uint8_t a);

} // namespace CustomColorExtensions
