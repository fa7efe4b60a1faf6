#pragma once
// Absolute value and clamping of an integer, written with the value first. The clamps follow
// the float rules (CustomFloatExtensions.h) and return a float, so that the result can go
// straight into float arithmetic:
//
//   float column = CustomIntegerExtensions::Clamp(index, 0, 5);  // 7 gives 5.0
//
// Abs of the most negative integer has no positive counterpart and comes back unchanged.
namespace CustomIntegerExtensions {

int Abs(int value);
float ClampHigh(int self, int value);              // the smaller of the two
float ClampLow(int self, int value);               // the larger of the two
float Clamp(int self, int minValue, int maxValue);

} // namespace CustomIntegerExtensions
