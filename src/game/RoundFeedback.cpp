/*
 * Adds its handlers with the hub as owner and keeps no state of its own. One shared tap helper
 * serves three events, and the start and end of a run go to the event logger.
 */
#include "game/RoundFeedback.h"

#include "game/GameController.h"
#include "modules/analytics/EventLogger.h"
#include "modules/feedback/VibrationController.h"
#include "platform/math/Mathf.h"
#include "progression/PersistableState.h"

namespace {

void Tap() {
    // Without a vibration controller the tap is simply left out.
    if (auto* vibration = KorvelModules::GameFeedback::VibrationController::Instance()) {
        vibration->PlayVibration(platform::HapticType::LightImpact);
    }
}

} // namespace

void RoundFeedback::Connect(GameController& hub) {
    RoundEvents& events = hub.events;
    events.OnRoundStarted.Add(hub, [] {
        // The saved count does not yet include the run now starting: after 4 throws this logs 5,
        // the number the round's end then reports. The saturating sum cannot overflow.
        EventLogger::LogLevelStarted(platform::Mathf::SaturatingAdd(PersistableState::Instance()->totalNumberOfThrows, 1));
    });
    events.OnLaunch.Add(hub, [](Launch) { Tap(); });
    events.OnGroundContact.Add(hub, [](GroundContact) { Tap(); });
    events.OnCarriageCatch.Add(hub, [] { Tap(); });
    events.OnRoundEnd.Add(hub, [](RoundResult result) { EventLogger::LogLevelCompleted(result.run); });
}
