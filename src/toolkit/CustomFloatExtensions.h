#pragma once
// Absolute value and clamping of a float, written with the value first:
//
//   float speed = CustomFloatExtensions::Clamp(requested, 0, maxSpeed);
//
// Clamp tests the lower bound first: with minValue above maxValue it gives minValue below
// minValue and maxValue for every other value.
namespace CustomFloatExtensions {

float Abs(float value);
float ClampHigh(float self, float value);                  // the smaller of the two
float ClampLow(float self, float value);                   // the larger of the two
float Clamp(float self, float minValue, float maxValue);

} // namespace CustomFloatExtensions
