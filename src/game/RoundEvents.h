#pragma once
// The moments of one round, raised by the round hub, the stretcher and the baby. Whoever shows,
// sounds, records or plays a round (the screens, haptics, analytics, the tutorial, the autoplay
// bot) subscribes here instead of being called by name; a handler added with Add(owner, ...)
// ends with its owner. The hub owns one set per round (GameController::events).
#include "platform/core/Event.h"

// How the launch went: its close factor (1 perfect, 2 cool, 3 ok, 0 outside the zone) and the
// word the player is shown for it.
struct Launch {
    int closeFactor = 0;
    const char* grade = "";
};

enum class GroundContact { Bounce, Landing };

// The baby has come to rest: how far it went, the years travelled, what that earns, and the
// number of the run that ended (the first run is 1).
struct RoundResult {
    float distance = 0;
    float years = 0;
    int reward = 0;
    int run = 0;
};

struct RoundEvents {
    platform::Event<void()> OnRoundReady;            // the hub's first step: the start screen is due
    platform::Event<void()> OnRoundStarted;          // the start button: the run-up begins
    platform::Event<void()> OnReadyShown;            // "ready" drops in
    platform::Event<void()> OnGoShown;               // "go" drops in
    platform::Event<void()> OnReadyGoHidden;         // both are taken away as the stretcher speeds off
    platform::Event<void(Launch)> OnLaunch;          // the baby leaves the stretcher
    platform::Event<void(Launch)> OnLiftOff;         // after the short fly-out: the flight clock starts
    platform::Event<void(GroundContact)> OnGroundContact;
    platform::Event<void()> OnCarriageCatch;
    platform::Event<void(RoundResult)> OnRoundEnd;   // at rest; the run is counted and saved
    platform::Event<void(RoundResult)> OnRewardDue;  // a moment later: the reward screen is due
    platform::Event<void(int)> OnClaim;              // the reward was added to the balance
};
