/*
 * Moves and turns its object from polled keyboard and mouse state, once per frame. Update flies
 * first, then turns if looking is set, then zooms along the view just turned to, and reads the
 * right button last. The looking flag links the button to the turn and changes together with the
 * cursor's state.
 */
#include "toolkit/FlyCam.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::KeyCode;
using platform::Transform;
using platform::Vector3;

namespace {

// The direction is a function rather than a stored vector, so it is worked out from the object's
// rotation at the moment of use.
struct KeyMove {
    KeyCode key, alternative;           // either one moves
    Vector3 (*direction)(const Transform&);
};

// Each held key adds its own step, so opposite keys cancel and crossing ones add up.
const KeyMove KEY_MOVES[] = {
    {KeyCode::A, KeyCode::LeftArrow, [](const Transform& t) { return -t.Right(); }},
    {KeyCode::D, KeyCode::RightArrow, [](const Transform& t) { return t.Right(); }},
    {KeyCode::W, KeyCode::UpArrow, [](const Transform& t) { return t.Forward(); }},
    {KeyCode::S, KeyCode::DownArrow, [](const Transform& t) { return -t.Forward(); }},
    {KeyCode::Q, KeyCode::None, [](const Transform& t) { return t.Up(); }},
    {KeyCode::E, KeyCode::None, [](const Transform& t) { return -t.Up(); }},
    {KeyCode::R, KeyCode::PageUp, [](const Transform&) { return Vector3::Up(); }},
    {KeyCode::F, KeyCode::PageDown, [](const Transform&) { return Vector3::Down(); }},
};

bool Held(const KeyMove& move) {
    // Rows without a second key hold None, which is tested first so that it is never passed to
    // GetKey.
    return Input::GetKey(move.key) || (move.alternative != KeyCode::None && Input::GetKey(move.alternative));
}

} // namespace

LIFESPAN_REGISTER_COMPONENT(FlyCam)

void FlyCam::Fields(platform::FieldVisitor& f) {
    f("movementSpeed", movementSpeed);
    f("fastMovementSpeed", fastMovementSpeed);
    f("freeLookSensitivity", freeLookSensitivity);
    f("zoomSensitivity", zoomSensitivity);
    f("fastZoomSensitivity", fastZoomSensitivity);
}

void FlyCam::Update() {
    const bool fast = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Scaling by frame time makes the speed independent of frame rate: 10 units per second over a
    // 0.02 s frame is a step of 0.2.
    Fly((fast ? fastMovementSpeed : movementSpeed) * platform::Time::DeltaTime());
    if (looking) Look();
    Zoom(fast);
    FollowRightButton();
}

void FlyCam::Fly(float distance) {
    Transform& transform = GetTransform();
    for (const KeyMove& move : KEY_MOVES) {
        // Steps change the position but not the rotation that the directions come from, so the
        // order of the rows does not affect the result.
        if (Held(move)) transform.SetPosition(transform.Position() + move.direction(transform) * distance);
    }
}

void FlyCam::Look() {
    Transform& transform = GetTransform();
    const Vector3 euler = transform.LocalEulerAngles();
    // Upward mouse movement lowers the pitch: from 10 degrees, an axis value of 2 at sensitivity 3
    // gives 4. The axis is already movement per frame, so it is not multiplied by frame time.
    const float pitch = euler.x - Input::GetAxis("Mouse Y") * freeLookSensitivity;
    const float yaw = euler.y + Input::GetAxis("Mouse X") * freeLookSensitivity;
    transform.SetLocalEulerAngles({pitch, yaw, 0});
}

// A scroll is a distance, not a speed: frame time plays no part.
void FlyCam::Zoom(bool fast) {
    const float wheel = Input::GetAxis("Mouse ScrollWheel");
    if (wheel == 0) return;
    Transform& transform = GetTransform();
    const float sensitivity = fast ? fastZoomSensitivity : zoomSensitivity;
    // The sign of the wheel picks forwards or backwards; 0.1 at sensitivity 10 moves 1 unit, and
    // at 50 moves 5.
    transform.SetPosition(transform.Position() + transform.Forward() * (wheel * sensitivity));
}

void FlyCam::FollowRightButton() {
    // This reacts to the press and the release, not to the button being held, so looking begun by
    // a direct StartLooking call lasts until a later release.
    if (Input::GetMouseButtonDown(1)) {
        StartLooking();
    } else if (Input::GetMouseButtonUp(1)) {
        StopLooking();
    }
}

void FlyCam::StartLooking() {
    looking = true;
    Input::SetCursorVisible(false);
    Input::SetCursorLocked(true);
}

void FlyCam::StopLooking() {
    looking = false;
    Input::SetCursorVisible(true);
    Input::SetCursorLocked(false);
}

// A disabled behaviour gets no Update and would miss the button's release, leaving the cursor
// hidden and locked.
void FlyCam::OnDisable() { StopLooking(); }
