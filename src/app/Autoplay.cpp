/*
 * Drives the game one decision at a time: AfterFrame sees which view is up and queues at most one
 * click. A reward view is served first, then a start view, and with neither a run is taken to be
 * under way. WatchViews attaches a handler to the view controller that records the views as they
 * load, and a cooldown holds back the next decision until a click has had time to work. The flags
 * tapped and claimed limit a round to one launch tap and one claim; queuing the press on
 * StartButton resets them.
 */
#include "app/Autoplay.h"

#include "app/BalanceReport.h"
#include "app/ReportCharts.h"

#include "game/GameController.h"
#include "game/LaunchLine.h"
#include "game/Stretcher.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "screens/UpgradeButton.h"
#include "toolkit/KorvelButton.h"

#include <ostream>

using platform::SceneObject;

namespace {

// Screens are copied to the root of the scene.
SceneObject* FindView(std::string_view name) {
    for (const auto& root : platform::SceneManager::GetActiveScene().Roots()) {
        if (root->name == name) return root.get();
    }
    return nullptr;
}

// Depth first, the object itself before its children, so among equal names the first in tree order
// wins.
SceneObject* FindIn(SceneObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (const auto& child : object.Children()) {
        if (SceneObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}

const char* const UPGRADE_BUTTONS[] = {"RampUpgrade", "SpeedUpgrade", "EarningsUpgrade"};
const char* const SKILL_NAMES[] = {"perfect", "good", "random"};  // in the order of AutoplaySkill

std::string Levels() {
    const PersistableState& s = *PersistableState::Instance();
    return std::to_string(s.strengthUpgradeLevelIndex) + "/" + std::to_string(s.speedUpgradeLevelIndex) + "/" +
           std::to_string(s.earningsUpgradeLevelIndex);
}

} // namespace

// The index in SKILL_NAMES is cast straight to the enum, so "good" at index 1 becomes Good.
// Matching is exact; other text gives nullopt.
std::optional<AutoplaySkill> ParseAutoplaySkill(const std::string& text) {
    for (size_t i = 0; i < std::size(SKILL_NAMES); ++i) {
        if (text == SKILL_NAMES[i]) return static_cast<AutoplaySkill>(i);
    }
    return std::nullopt;
}

Autoplay::Autoplay(platform::ScriptedInput& scripted, AutoplaySkill botSkill, int roundCount, uint64_t seed, float timeLimit)
    : input(scripted), skill(botSkill), rounds(roundCount), roundTimeLimit(timeLimit), random(seed), progress(roundCount),
      skillName(SKILL_NAMES[static_cast<size_t>(botSkill)]) {}

void Autoplay::ReportTo(std::string folder, bool withCharts) {
    reportFolder = std::move(folder);
    reportCharts = withCharts;
}

// True means a click on the rectangle's centre was queued, not that the button reacted. The next
// three calls of AfterFrame then only count the cooldown down, and the fourth decides again.
bool Autoplay::ClickObject(SceneObject& view, const char* name) {
    SceneObject* object = FindIn(view, name);
    auto* rect = object ? object->GetComponent<platform::RectTransform>() : nullptr;
    if (!rect) return false;
    input.Click(rect->ScreenRect().center());
    cooldown = 3;
    return true;
}

// Learning of each view as it is shown spares two searches of the scene's roots every frame.
// A controller not watched yet may already show a view, so its screens are first looked for.
void Autoplay::WatchViews() {
    auto* controller = KorvelModules::UI::UIViewController::Instance();
    // Without the comparison with the controller already watched, every frame would add another
    // handler.
    if (!controller || controller == watchedController.Get()) return;
    watchedController = controller;
    views->start = FindView("StartView");
    views->reward = FindView("LevelEndedView");
    controller->OnViewLoad += [shown = views](KorvelModules::UI::UIView* view) {
        SceneObject& object = view->GetSceneObject();
        if (object.name == "StartView") shown->start = &object;
        if (object.name == "LevelEndedView") shown->reward = &object;
    };
}

Autoplay::State Autoplay::AfterFrame(std::ostream& out) {
    WatchViews();
    log.Watch();
    // Nothing here empties the view references, so they are relied on to read as empty once their
    // view is gone. Waiting for that lets the last claim run its course before the summary.
    if (played >= rounds && !views->reward) return Finish(out);
    // Counts from the last press of StartButton, so a screen that stays up runs into the limit
    // too. It stands before the cooldown, whose early return would put it off.
    if (platform::Time::TimeSinceStart() - roundStart > roundTimeLimit) {
        out << "autoplay: round " << played + 1 << " did not end within " << roundTimeLimit << " s of game time" << std::endl;
        return State::TimedOut;
    }
    if (cooldown > 0) {
        --cooldown;
        return State::Playing;
    }
    if (!GameController::Instance()) return State::Playing;
    if (SceneObject* reward = views->reward.Get()) OnRewardScreen(*reward, out);
    else if (SceneObject* start = views->start.Get()) OnStartScreen(*start);
    else OnRun();
    return State::Playing;
}

// Buys the cheapest affordable upgrade, one per visit, then starts the run.
void Autoplay::OnStartScreen(SceneObject& view) {
    const char* cheapest = nullptr;
    int cheapestPrice = 0;
    for (const char* name : UPGRADE_BUTTONS) {
        SceneObject* object = FindIn(view, name);
        auto* button = object ? object->GetComponent<UpgradeButton>() : nullptr;
        // Leaving altogether, not just skipping this button, keeps the bot from buying a dearer
        // upgrade or starting the run before all prices can be compared.
        if (button && !button->GetKorvelButton()) return;  // the view's first step has not set it up yet
        if (!button || !button->GetKorvelButton()->IsActive()) continue;
        const int price = UpgradeController::Instance()->GetNextBaseUpgradePrice(button->GetUpgradeType());
        // With prices 30, 20 and 20 the second button is chosen, as only a strictly lower price
        // replaces an earlier one.
        if (!cheapest || price < cheapestPrice) cheapest = name, cheapestPrice = price;
    }
    // Returning puts off the start: after the cooldown the buttons are compared afresh.
    if (cheapest) {
        ClickObject(view, cheapest);
        return;
    }
    if (ClickObject(view, "StartButton")) {
        tapped = false;
        claimed = false;
        target = TargetCloseFactor();
        roundStart = platform::Time::TimeSinceStart();
    }
}

int Autoplay::TargetCloseFactor() {
    switch (skill) {
    case AutoplaySkill::Perfect: return 1;
    case AutoplaySkill::Good: return 2;
    case AutoplaySkill::Random: return random.Range(0, 4);  // 0: never taps, the overshoot launches
    }
    return 1;
}

// Taps when the line will be in the aimed-for zone in the next frame, when the tap lands.
void Autoplay::OnRun() {
    Stretcher* stretcher = GameController::Instance()->stretcher.Get();
    if (tapped || target <= 0 || !stretcher || !stretcher->isRunning || stretcher->speedV.Magnitude() <= 0) return;
    if (!stretcher->stretcherLine || !stretcher->launchLine) return;  // damaged data: nothing to aim at
    // With speed 6 and a frame of 1/60 s, the tested point lies 0.1 ahead of the line. Testing the
    // present position would judge a place the line has left when the tap lands.
    const platform::Vector3 ahead = stretcher->stretcherLine->GetTransform().Position() +
                                    platform::Vector3::Forward() * (stretcher->speed * platform::Time::DeltaTime());
    if (stretcher->launchLine->GetCloseFactor(ahead) != target) return;
    input.Click({platform::Screen::Width() * 0.5f, platform::Screen::Height() * 0.5f});
    tapped = true;
}

// Takes two visits: the first only sets a wait of 20 frames, the second counts the round, prints
// its row and claims. After that, claimed turns away further visits while the view is still up, so
// the round is not counted twice.
void Autoplay::OnRewardScreen(SceneObject& screen, std::ostream& out) {
    if (claimed) return;
    if (!rewardShown) {  // its first step works out the reward; a player looks at it a moment
        rewardShown = true;
        cooldown = 20;
        return;
    }
    ++played;
    progress.Clear();
    if (!log.Rows().empty()) out << RoundLine(log.Rows().back()) << std::endl;
    progress.Show(played);
    claimed = true;
    rewardShown = false;
    ClickObject(screen, "ClaimButton");
}

void Autoplay::PrintSummary(std::ostream& out) const {
    float totalDistance = 0, bestDistance = 0;
    for (const RoundRow& row : log.Rows()) {
        totalDistance += row.result.distance;
        bestDistance = std::max(bestDistance, row.result.distance);
    }
    // Distances are cut to whole numbers, 123.9 to 123, and with no round played the mean is 0,
    // which avoids a division by zero.
    out << "autoplay: " << played << " rounds, mean distance " << static_cast<int>(played ? totalDistance / played : 0) << ", best "
        << static_cast<int>(bestDistance) << ", balance " << PersistableState::Instance()->currency << ", levels " << Levels() << std::endl;
}

Autoplay::State Autoplay::Finish(std::ostream& out) {
    progress.Clear();
    PrintSummary(out);
    if (reportFolder.empty()) return State::Finished;
    std::string error;
    if (!WriteBalanceReport(reportFolder, log.Rows(), skillName, error)) {
        out << "report: " << error << std::endl;
        return State::ReportFailed;
    }
    out << "report: " << reportFolder << "/rounds.csv and " << reportFolder << "/summary.txt" << std::endl;
    if (reportCharts) DrawReportCharts(reportFolder);
    return State::Finished;
}
