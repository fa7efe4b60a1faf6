#pragma once
// A bot that plays whole rounds through the scripted input, as a player would: on the start
// screen it buys the cheapest affordable upgrade until none is affordable and presses start; in
// the run it taps when the stretcher's line will be in the zone its skill aims for; on the reward
// screen it notes the round and claims. It is called after every frame.
#include "game/RoundEvents.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Random.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

class GameController;

namespace KorvelModules::UI {
class UIViewController;
}

enum class AutoplaySkill { Perfect, Good, Random };

std::optional<AutoplaySkill> ParseAutoplaySkill(const std::string& text);  // "perfect", "good", "random"

class Autoplay {
public:
    enum class State { Playing, Finished, TimedOut };

    Autoplay(platform::ScriptedInput& input, AutoplaySkill skill, int rounds, uint64_t seed, float roundTimeLimit = 300);

    State AfterFrame(std::ostream& out);  // queues the next frame's input; prints a line per round
    int RoundsPlayed() const { return played; }

private:
    // The screens the bot acts on, as the view controller shows them, and how the round went, as
    // the round hub tells it. Shared with the handlers, which may outlive the bot.
    struct Watched {
        platform::Ref<platform::SceneObject> start, reward;
        Launch launch;
        RoundResult result;
    };

    void WatchViews();
    void WatchRound();
    void OnStartScreen(platform::SceneObject& view);
    void OnRun();
    void OnRewardScreen(platform::SceneObject& view, std::ostream& out);
    bool ClickObject(platform::SceneObject& view, const char* name);
    int TargetCloseFactor();
    void PrintSummary(std::ostream& out) const;

    platform::ScriptedInput& input;
    AutoplaySkill skill;
    int rounds;
    float roundTimeLimit;
    platform::Random random;
    int played = 0;
    int cooldown = 0;          // frames to wait for a queued click to land
    bool tapped = false;       // this round's launch tap is queued
    int target = -1;           // the close factor this round aims for; 0: never tap
    double roundStart = 0;
    bool claimed = false;
    bool rewardShown = false;
    float totalDistance = 0, bestDistance = 0;
    std::shared_ptr<Watched> views = std::make_shared<Watched>();
    platform::Ref<KorvelModules::UI::UIViewController> watchedController;
    platform::Ref<GameController> watchedHub;
};
