/*
 * Turns the pointer's current screen position into a picking ray through the given camera's own
 * conversion.
 */
#include "toolkit/CustomCameraExtensions.h"

#include "platform/input/Input.h"

namespace CustomCameraExtensions {

platform::Ray RayToMouse(const platform::Camera& camera) {
    return camera.ScreenPointToRay(platform::Input::MousePosition());
}

} // namespace CustomCameraExtensions
