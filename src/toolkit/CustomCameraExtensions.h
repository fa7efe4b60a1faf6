#pragma once
// The ray from a camera through the pointer, for picking what the player points at:
//
//   platform::Ray ray = CustomCameraExtensions::RayToMouse(*platform::Camera::Main());
#include "platform/render/Camera.h"
#include "platform/render/Ray.h"

namespace CustomCameraExtensions {

// From the near plane through Input::MousePosition() (screen pixels); valid once input is read.
platform::Ray RayToMouse(const platform::Camera& camera);

} // namespace CustomCameraExtensions
