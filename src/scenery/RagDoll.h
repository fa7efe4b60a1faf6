#pragma once
// Lets its object's animator run for a random 1 to 4 seconds (drawn before the first frame) and
// then switches it off, freezing the pose; it switches it off again every later frame, so the
// animator stays off. An object without an Animator is reported once and left alone.
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class RagDoll final : public platform::Behaviour {
    LIFESPAN_TYPE(RagDoll)
public:
    void Start() override;
    void Update() override;

private:
    platform::Ref<platform::Animator> animator;
    float time = 0;     // seconds before the animator stops
    float counter = 0;  // seconds since start
};
