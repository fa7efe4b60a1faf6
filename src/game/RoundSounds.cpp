/*
 * Turns round events into calls on GameSounds, through handlers that the hub owns. Where an event
 * carries a value that matters, a small function picks the database entry from it. Purchases come
 * from the upgrade model instead of the round's events, so they are joined later, from inside the
 * round-ready handler.
 */
#include "game/RoundSounds.h"

#include "game/GameController.h"
#include "modules/feedback/GameSounds.h"
#include "progression/UpgradeController.h"

namespace {

GameSounds::Entry GradeSound(Launch launch) {
    // Factors 3 and 0 share the default, so a launch outside the zone sounds like an ok one.
    switch (launch.closeFactor) {
    case 1: return &SoundDatabase::perfect;
    case 2: return &SoundDatabase::cool;
    default: return &SoundDatabase::ok;
    }
}

GameSounds::Entry ContactSound(GroundContact contact) {
    return contact == GroundContact::Bounce ? &SoundDatabase::bounce : &SoundDatabase::landing;
}

// The upgrade model of the round exists once the scene is built, when the round is ready.
void HearPurchases(GameController& hub) {
    // With no upgrade model, purchases stay silent.
    if (UpgradeController* upgrades = UpgradeController::Instance()) {
        upgrades->OnUpgradePurchased.Add(hub, [](UpgradeType, int) { GameSounds::Play(&SoundDatabase::purchase); });
    }
}

} // namespace

void RoundSounds::Connect(GameController& hub) {
    RoundEvents& events = hub.events;
    // HearPurchases adds a handler each time it runs, so this counts on one round-ready event per
    // hub.
    events.OnRoundReady.Add(hub, [&hub] {
        GameSounds::PlayMusic(&SoundDatabase::music);
        HearPurchases(hub);
    });
    events.OnReadyShown.Add(hub, [] { GameSounds::Play(&SoundDatabase::ready); });
    events.OnGoShown.Add(hub, [] { GameSounds::Play(&SoundDatabase::go); });
    events.OnLaunch.Add(hub, [](Launch) { GameSounds::Play(&SoundDatabase::launch); });
    // The grade waits for lift-off, so it follows the launch sound.
    events.OnLiftOff.Add(hub, [](Launch launch) { GameSounds::Play(GradeSound(launch)); });
    events.OnGroundContact.Add(hub, [](GroundContact contact) { GameSounds::Play(ContactSound(contact)); });
    events.OnCarriageCatch.Add(hub, [] { GameSounds::Play(&SoundDatabase::carriageCatch); });
    events.OnRewardDue.Add(hub, [](RoundResult) {
        GameSounds::StopMusic();
        GameSounds::Play(&SoundDatabase::reward);
    });
    events.OnClaim.Add(hub, [](int) { GameSounds::Play(&SoundDatabase::claim); });
}
