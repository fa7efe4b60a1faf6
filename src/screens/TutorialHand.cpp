#include "screens/TutorialHand.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Curve.h"
#include "platform/math/Mathf.h"
#include "toolkit/AnimationHelper.h"

#include <functional>
#include <string>
#include <utility>

using platform::Routine;
using platform::Wait;

LIFESPAN_REGISTER_COMPONENT(TutorialHand)

namespace {
constexpr float FADE_DURATION = 0.2f;
}

void TutorialHand::Fields(platform::FieldVisitor& f) {
    f("animator", animator);
    f("animationInfos", animationInfos);
}

void TutorialHand::Awake() {
    canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!canvasGroup) {
        platform::Log::Warning("TutorialHand on \"" + GetSceneObject().name + "\" has no CanvasGroup on the same object; it cannot fade");
        // Without a group the step loop can still run; FadeTo then returns at once.
        return;
    }
    canvasGroup->alpha = 0;
}

void TutorialHand::Update() {
    // The flag keeps taps from starting fades before the tutorial is on or after it is off.
    if (handIsActive && platform::Input::GetMouseButtonDown(0)) Disappear();
}

void TutorialHand::StartShowingHand(float whenToShowHandAgain) {
    handIsActive = true;
    whenToShowAgain = whenToShowHandAgain;
    StartRoutine(Animate());
    appearRoutine = StartRoutine(Appear());
}

void TutorialHand::StopShowingHand() {
    // Cleared before the fade starts, because DisappearCr reads it after fading to decide whether
    // the hand comes back.
    handIsActive = false;
    Disappear();
}

void TutorialHand::Disappear() {
    // Stopping the earlier routine also drops its pending return. With a delay of 3 s, a tap 2 s
    // into the wait starts a new 0.2 s fade and a full 3 s wait.
    if (disappearRoutine) StopRoutine(disappearRoutine);
    disappearRoutine = StartRoutine(DisappearCr());
}

Routine TutorialHand::Appear() { co_await FadeTo(1); }

Routine TutorialHand::DisappearCr() {
    // A fade-in still running would write the same alpha as the fade-out, so it is stopped first.
    if (appearRoutine) {
        StopRoutine(appearRoutine);
        appearRoutine = {};
    }
    co_await FadeTo(0);
    if (!handIsActive) co_return;
    co_await Wait::Seconds(whenToShowAgain);
    appearRoutine = StartRoutine(Appear());
}

// Fades from whatever alpha the last fade reached, so an interrupted fade does not jump.
Routine TutorialHand::FadeTo(float targetAlpha) {
    if (!canvasGroup) co_return;
    // Read once as the base of the whole fade: from 0.4 to 0, v = 0.5 gives 0.2. The fade takes
    // 0.2 s however short the way is.
    const float from = canvasGroup->alpha;
    platform::Ref<platform::CanvasGroup> group = canvasGroup;
    co_await AnimationHelper::Animate(FADE_DURATION, [group, from, targetAlpha](float v) {
        if (group) group->alpha = from + (targetAlpha - from) * platform::Mathf::Clamp01(v);
    }, platform::Curve::EaseInOut());
}

Routine TutorialHand::Animate() {
    platform::Transform& hand = GetTransform();
    const platform::Vector3 startPosition = hand.LocalPosition();
    const platform::Quaternion startRotation = hand.LocalRotation();
    while (!animationInfos.empty()) {
        // By number, read afresh each time, so data edited while a step runs cannot pull the
        // record from under it; the loop copies nothing.
        for (size_t step = 0; step < animationInfos.size(); ++step) co_await PlayStep(step, startPosition);
        RestartPose(startPosition, startRotation);
    }
}

// Reads the step's record before its first wait only.
Routine TutorialHand::PlayStep(size_t step, platform::Vector3 startPosition) {
    const TutorialHandAnimationInfo& info = animationInfos[step];
    switch (info.type) {
    case TutorialHandActionType::Move: {
        platform::Transform& hand = GetTransform();
        const platform::Vector3 target = startPosition + platform::Vector3{info.localPosition.x, info.localPosition.y, 0};
        co_await AnimationHelper::AnimateLocalPosition(info.duration, &hand, hand.LocalPosition(), target, info.curve);
        break;
    }
    case TutorialHandActionType::Press: Fire("Press"); co_await WaitForCurrentState(); break;
    case TutorialHandActionType::Release: Fire("Release"); co_await WaitForCurrentState(); break;
    case TutorialHandActionType::Wait: co_await Wait::Seconds(info.duration); break;
    case TutorialHandActionType::CustomAnimation:
        Fire(info.triggerName);
        if (animator) animator->speed = info.duration;  // left in force for the steps after it
        co_await WaitForCurrentState();
        break;
    default:  // a number from data that names no step: skip it, but still let a frame pass
        WarnOfUnknownStep(info.type);
        co_await Wait::NextFrame();
        break;
    }
}

void TutorialHand::WarnOfUnknownStep(TutorialHandActionType type) {
    // Sets the flag and tests its old value in one go, so the first call logs and later ones
    // return.
    if (std::exchange(warnedOfUnknownStep, true)) return;
    platform::Log::Warning("TutorialHand on \"" + GetSceneObject().name + "\" skips a step of unknown type " +
                           std::to_string(static_cast<int>(type)));
}

void TutorialHand::Fire(const std::string& trigger) {
    if (animator) animator->SetTrigger(trigger);
}

// One frame first, so the length read is that of the state the trigger led to, once it plays.
Routine TutorialHand::WaitForCurrentState() {
    co_await Wait::NextFrame();
    // With no animator the wait is for 0 seconds, after the frame above.
    co_await Wait::Seconds(animator ? animator->CurrentStateLength(0) : 0);
}

void TutorialHand::RestartPose(platform::Vector3 startPosition, platform::Quaternion startRotation) {
    // Rebinding comes before the pose is written, so the captured start values are the last word
    // on the transform.
    if (animator) animator->Rebind();
    GetTransform().SetLocalPosition(startPosition);
    GetTransform().SetLocalRotation(startRotation);
}
