#pragma once
// Decides when a tutorial hand shows: only for a new player (no throws yet), either from the
// moment its screen starts or, with waitForLaunchZone, once the stretcher's line is inside the
// launch zone, so the hand's tap lands when a tap launches. The hand goes off when the baby is
// launched. Returning players never see it: their hand is switched off at start.
//
// Scene data: hand (the TutorialHand), whenToShowHandAgain (seconds hidden after each tap),
// waitForLaunchZone.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "screens/TutorialHand.h"

class FirstRoundTutorial final : public platform::Behaviour {
    LIFESPAN_TYPE(FirstRoundTutorial)
public:
    bool IsShowing() const { return showing; }

    void Start() override;
    void Update() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    void SwitchOn();

    platform::Ref<TutorialHand> hand;
    float whenToShowHandAgain = 1.5f;
    bool waitForLaunchZone = false;
    bool showing = false;
    bool launched = false;  // the baby has left the stretcher
};
