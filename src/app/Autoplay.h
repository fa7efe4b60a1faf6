#pragma once
// A bot that plays whole rounds through the scripted input, as a player would: on the start
// screen it buys the cheapest affordable upgrade until none is affordable and presses start; in
// the run it taps when the stretcher's line will be in the zone its skill aims for; on the reward
// screen it notes the round and claims. It is called after every frame. A long run shows its
// progress on standard error when that is a terminal; ReportTo adds the balance report.
#include "app/ProgressBar.h"
#include "app/RoundLog.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Random.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace KorvelModules::UI {
class UIViewController;
}

enum class AutoplaySkill { Perfect, Good, Random };

std::optional<AutoplaySkill> ParseAutoplaySkill(const std::string& text);  // "perfect", "good", "random"

class Autoplay {
public:
    enum class State { Playing, Finished, TimedOut, ReportFailed };

    Autoplay(platform::ScriptedInput& input, AutoplaySkill skill, int rounds, uint64_t seed, float roundTimeLimit = 300);

    State AfterFrame(std::ostream& out);  // queues the next frame's input; prints a line per round
    int RoundsPlayed() const { return played; }
    const RoundLog& Rounds() const { return log; }
    // Once the rounds are played, writes the balance report into `folder` (which exists), and its
    // charts too when asked (ReportCharts.h).
    void ReportTo(std::string folder, bool withCharts);

private:
    // The screens the bot acts on, as the view controller shows them. Shared with the handlers,
    // which may outlive the bot.
    struct Watched {
        platform::Ref<platform::SceneObject> start, reward;
    };

    void WatchViews();
    State Finish(std::ostream& out);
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
    std::shared_ptr<Watched> views = std::make_shared<Watched>();
    platform::Ref<KorvelModules::UI::UIViewController> watchedController;
    RoundLog log;
    ProgressBar progress;
    std::string skillName, reportFolder;
    bool reportCharts = false;
};
