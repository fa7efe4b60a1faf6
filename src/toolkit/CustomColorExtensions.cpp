/*
 * Builds each result as a new colour from a by-value argument, so the caller's colour is unchanged
 * and calls can be nested to replace several channels.
 */
#include "toolkit/CustomColorExtensions.h"

namespace CustomColorExtensions {

using platform::Color;
using platform::Color32;

Color SetR(Color color, float r) { return {r, color.g, color.b, color.a}; }
Color SetG(Color color, float g) { return {color.r, g, color.b, color.a}; }
Color SetB(Color color, float b) { return {color.r, color.g, b, color.a}; }
Color SetA(Color color, float a) { return {color.r, color.g, color.b, a}; }

// An int argument wraps when it is converted to the byte parameter: 256 arrives as 0.
Color32 SetR(Color32 color, uint8_t r) { return {r, color.g, color.b, color.a}; }
Color32 SetG(Color32 color, uint8_t g) { return {color.r, g, color.b, color.a}; }
Color32 SetB(Color32 color, uint8_t b) { return {color.r, color.g, b, color.a}; }
Color32 SetA(Color32 color, uint8_t a) { return {color.r, color.g, color.b, a}; }

} // namespace CustomColorExtensions
