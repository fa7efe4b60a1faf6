#pragma once
// Copies of a vector with one component set, shifted or scaled, conversions between 2- and
// 3-vectors, and the difference of two points, each written with the vector first:
//
//   Vector3 above = CustomVectorExtensions::AddY(target, 2);
//   Vector3 step = CustomVectorExtensions::DirectionTo(from, to);  // not normalised
//
// Call them qualified: platform has its own ToVector2/ToVector3, which argument-dependent lookup
// would also find for an unqualified call.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace CustomVectorExtensions {

platform::Vector3 SetX(platform::Vector3 v, float x);
platform::Vector3 SetY(platform::Vector3 v, float y);
platform::Vector3 SetZ(platform::Vector3 v, float z);
platform::Vector3 AddX(platform::Vector3 v, float x);
platform::Vector3 AddY(platform::Vector3 v, float y);
platform::Vector3 AddZ(platform::Vector3 v, float z);
platform::Vector3 MulX(platform::Vector3 v, float x);
platform::Vector3 MulY(platform::Vector3 v, float y);
platform::Vector3 MulZ(platform::Vector3 v, float z);

platform::Vector2 SetX(platform::Vector2 v, float x);
platform::Vector2 SetY(platform::Vector2 v, float y);
platform::Vector2 AddX(platform::Vector2 v, float x);
platform::Vector2 AddY(platform::Vector2 v, float y);
platform::Vector2 MulX(platform::Vector2 v, float x);
platform::Vector2 MulY(platform::Vector2 v, float y);

platform::Vector2 ToVector2(platform::Vector3 v);  // (x, y); z is dropped
platform::Vector3 ToVector3(platform::Vector2 v);  // (x, y, 0)

platform::Vector3 DirectionTo(platform::Vector3 vStart, platform::Vector3 vEnd);  // vEnd - vStart

} // namespace CustomVectorExtensions
