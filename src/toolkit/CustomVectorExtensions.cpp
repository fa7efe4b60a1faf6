/*
 * Computes its results from by-value arguments, so the input vector stays unchanged and calls can
 * be nested to alter several components. The 2- and 3-component versions share names and are told
 * apart by the vector's type.
 */
#include "toolkit/CustomVectorExtensions.h"

namespace CustomVectorExtensions {

using platform::Vector2;
using platform::Vector3;

Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
Vector3 AddX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
Vector3 AddY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
Vector3 AddZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
Vector3 MulX(Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
Vector3 MulY(Vector3 v, float y) { return {v.x, v.y * y, v.z}; }
Vector3 MulZ(Vector3 v, float z) { return {v.x, v.y, v.z * z}; }

Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }
Vector2 AddX(Vector2 v, float x) { return {v.x + x, v.y}; }
Vector2 AddY(Vector2 v, float y) { return {v.x, v.y + y}; }
Vector2 MulX(Vector2 v, float x) { return {v.x * x, v.y}; }
Vector2 MulY(Vector2 v, float y) { return {v.x, v.y * y}; }

// Going to Vector2 and back loses the depth: (1, 2, 3) returns as (1, 2, 0).
Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0}; }

// The length is the distance: (1, 1, 0) to (4, 5, 0) gives (3, 4, 0), length 5.
Vector3 DirectionTo(Vector3 vStart, Vector3 vEnd) { return vEnd - vStart; }

} // namespace CustomVectorExtensions
