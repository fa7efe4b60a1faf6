#pragma once
// The tutorial hand: an animated hand on the UI that shows the player what to do. It plays a
// loop of steps from data (move, press, release, wait, custom animation) and fades out when
// the player taps, coming back after a delay for as long as the tutorial is on.
//
//   hand->StartShowingHand(3);   // on; after each tap it stays hidden for 3 s
//   hand->StopShowingHand();     // off; fades out, the loop goes on unseen
//
// It needs a CanvasGroup on the same object (its alpha is the hand's visibility) and an
// Animator with the triggers "Press", "Release" and those of the custom steps. Each
// StartShowingHand starts one more step loop; call it once.
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/TutorialHandAnimationInfos.h"

#include <string>
#include <vector>

class TutorialHand final : public platform::Behaviour {
    LIFESPAN_TYPE(TutorialHand)
public:
    using TutorialHandAnimationInfo = TutorialHandAnimationInfos::TutorialHandAnimationInfo;

    platform::Ref<platform::Animator> animator;
    std::vector<TutorialHandAnimationInfo> animationInfos;  // the loop's steps, in order

    // Turns the tutorial on: fades in over 0.2 s and starts the step loop. Seconds are scaled.
    void StartShowingHand(float whenToShowHandAgain);
    void StopShowingHand();  // turns it off and fades out; the step loop keeps running
    platform::Routine Animate();  // the step loop; runs until stopped or destroyed

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    platform::Routine Appear();
    platform::Routine DisappearCr();
    void Disappear();
    platform::Routine FadeTo(float targetAlpha);
    platform::Routine PlayStep(size_t step, platform::Vector3 startPosition);
    void WarnOfUnknownStep(TutorialHandActionType type);
    void Fire(const std::string& trigger);
    platform::Routine WaitForCurrentState();
    void RestartPose(platform::Vector3 startPosition, platform::Quaternion startRotation);

    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::RoutineHandle appearRoutine;
    platform::RoutineHandle disappearRoutine;
    float whenToShowAgain = 0;
    bool handIsActive = false;
    bool warnedOfUnknownStep = false;  // bad step data is reported once, not every pass
};
