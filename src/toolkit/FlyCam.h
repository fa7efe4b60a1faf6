#pragma once
// A developer camera: put it on a camera's object to fly it with the keyboard, turn it with the
// mouse while the right button is held, and push it along its view with the scroll wheel. It
// reads desktop input only; nothing in the game refers to it.
//
//   A/D or left/right   along the object's right      W/S or up/down   along its forward
//   Q/E                 along the object's up         R/F or PgUp/PgDn straight up/down in the world
//   either shift        fast mode (fastMovementSpeed, fastZoomSensitivity)
//
// Keys add up: W with D flies diagonally at sqrt(2) times the speed. The turn begins the frame
// after the right button goes down, because the button is read after the turn; the roll is
// always held at 0.
// Looking hides and locks the cursor; releasing the button, StopLooking or disabling the
// behaviour shows and frees it again.
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"

class FlyCam final : public platform::Behaviour {
    LIFESPAN_TYPE(FlyCam)
public:
    float movementSpeed = 10;        // world units per second
    float fastMovementSpeed = 100;   // world units per second, while a shift key is held
    float freeLookSensitivity = 3;   // degrees per unit of the "Mouse X" / "Mouse Y" axes
    float zoomSensitivity = 10;      // world units per unit of "Mouse ScrollWheel"
    float fastZoomSensitivity = 50;  // the same, while a shift key is held

    void StartLooking();  // hides and locks the cursor; the mouse turns the object
    void StopLooking();   // shows and frees the cursor
    bool IsLooking() const { return looking; }

    void Update() override;
    void OnDisable() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    void Fly(float distance);
    void Look();
    void Zoom(bool fast);
    void FollowRightButton();

    bool looking = false;
};
