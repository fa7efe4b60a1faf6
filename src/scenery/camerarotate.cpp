#include "scenery/camerarotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::KeyCode;

LIFESPAN_REGISTER_COMPONENT(camerarotate)

namespace {

// How many of the turning inputs hold, counted + for a left turn and - for a right one.
int HeldTurns() {
    const float mouse = Input::GetAxis("Mouse X");
    return int{Input::GetKey(KeyCode::A)} - int{Input::GetKey(KeyCode::D)} + int{mouse > 0} - int{mouse < 0};
}

} // namespace

void camerarotate::Update() {
    const int turns = HeldTurns();
    if (turns == 0) return;
    platform::Transform& transform = GetTransform();
    const float degrees = TURN_SPEED * static_cast<float>(turns) * platform::Time::DeltaTime();
    transform.SetLocalRotation(transform.LocalRotation() * platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up()));
}
