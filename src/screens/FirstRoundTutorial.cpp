/*
 * Shows the tutorial hand to a player with no throws on record and takes it away after lift-off.
 * Start decides whether the tutorial runs at all and shows the hand at once, unless it is to wait
 * for the launch zone. Update then polls for the zone and for the flag set by the lift-off event,
 * and disables the component when finished.
 */
#include "screens/FirstRoundTutorial.h"

#include "game/GameController.h"
#include "game/LaunchLine.h"
#include "game/Stretcher.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "progression/PersistableState.h"

LIFESPAN_REGISTER_COMPONENT(FirstRoundTutorial)

namespace {

bool IsNewPlayer() {
    const PersistableState* state = PersistableState::Instance();
    return state && state->totalNumberOfThrows == 0;
}

bool StretcherLineInLaunchZone() {
    const GameController* hub = GameController::Instance();
    const Stretcher* stretcher = hub ? hub->stretcher.Get() : nullptr;
    // Any piece not there yet counts as outside the zone, so Update simply asks again.
    if (!stretcher || !stretcher->isRunning || !stretcher->launchLine || !stretcher->stretcherLine) return false;
    return stretcher->launchLine->GetCloseFactor(stretcher->stretcherLine->GetTransform().Position()) >= 1;
}

} // namespace

void FirstRoundTutorial::Fields(platform::FieldVisitor& f) {
    f("hand", hand);
    f("whenToShowHandAgain", whenToShowHandAgain);
    f("waitForLaunchZone", waitForLaunchZone);
}

void FirstRoundTutorial::Start() {
    if (!hand) {
        platform::Log::Warning("FirstRoundTutorial on \"" + GetSceneObject().name + "\" has no hand set; no tutorial shows");
        // Update must not go on without a hand, since SwitchOn uses it unchecked.
        SetEnabled(false);
        return;
    }
    if (!IsNewPlayer()) {
        hand->GetSceneObject().SetActive(false);
        SetEnabled(false);
        return;
    }
    // The handler only sets a flag; Update does the hiding, and only once the hand is showing.
    if (GameController* hub = GameController::Instance()) hub->events.OnLiftOff.Add(*this, [this](Launch) { launched = true; });
    if (!waitForLaunchZone) SwitchOn();
}

void FirstRoundTutorial::Update() {
    if (!showing && StretcherLineInLaunchZone()) SwitchOn();
    if (showing && launched) {
        hand->StopShowingHand();
        showing = false;
        SetEnabled(false);
    }
}

void FirstRoundTutorial::SwitchOn() {
    hand->StartShowingHand(whenToShowHandAgain);
    showing = true;
}
