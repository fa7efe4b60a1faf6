/*
 * Turns round events and the player's state into on-screen text. Awake attaches handlers to the
 * hub's events and Start hides whatever must not show yet; after that the events start the text
 * and fade routines while Update polls the player. Lift-off resets startTime, which Update
 * subtracts from the running clock to get the flight time. Each figure has a numeric key that
 * stands for its text, so a key and its formatter must round in the same way.
 */
#include "screens/LevelView.h"

#include "game/DistanceLine.h"
#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/math/FloatText.h"
#include "platform/math/Mathf.h"
#include "toolkit/AnimationHelper.h"

#include <charconv>

using platform::Ref;
using platform::TextLabel;

LIFESPAN_REGISTER_COMPONENT(LevelView)

void LevelView::Fields(platform::FieldVisitor& f) {
    f("distanceText", distanceText);
    f("timeText", timeText);
    f("speedText", speedText);
    f("heightText", heightText);
    f("readyText", readyText);
    f("goText", goText);
    f("feedBackText", feedBackText);
    f("agePivot", agePivot);
    f("yearsText", yearsText);
    f("steerHint", steerHint);
}

namespace {

// What OneDecimal prints depends on this alone.
int Tenths(float value) { return platform::Mathf::RoundToInt(value * 10); }

// Equal for two distances exactly when their texts are.
double DistanceKey(float z) { return z > 1000 ? 2.0 * Tenths(z / 1000) + 1 : 2.0 * platform::Mathf::RoundToInt(z); }

} // namespace

// Works from the rounded integer: 12.34 gives 123 tenths and prints "12.3", while 5.0 gives 50 and
// prints "5", because a zero tenth is dropped.
std::string LevelView::OneDecimal(float value) {
    const int tenths = Tenths(value);
    char text[32];
    // The HUD writes four of these a frame. Below 100000 the whole tenths written with a point
    // are exactly the shortest text of the rounded float, and cost a fraction of it.
    if (tenths > -1000000 && tenths < 1000000) {
        // The sign is taken off before the split, since -5 / 10 is 0 and would lose it: -0.5 gives
        // magnitude 5 and prints "-0.5".
        const int magnitude = tenths < 0 ? -tenths : tenths;
        // A negative value starts its digits at index 1, leaving index 0 for the minus sign. The
        // whole part has at most five digits here.
        char* end = std::to_chars(text + (tenths < 0), text + sizeof text, magnitude / 10).ptr;
        if (tenths < 0) text[0] = '-';
        if (magnitude % 10 != 0) {
            *end++ = '.';
            *end++ = static_cast<char>('0' + magnitude % 10);
        }
        return {text, end};
    }
    // Prints the rounded tenths, not the raw value, so the text still agrees with the key that
    // Update takes from Tenths.
    const auto written = platform::FloatText::WriteShortest(text, text + sizeof text, static_cast<float>(tenths) / 10);
    return {text, written.ptr};
}

// The limit is strict: 1000 prints in full and 1234 prints as "1.2 k". DistanceKey must use the
// same limit; its odd keys for thousands and even keys for the rest keep 1.2 k (25) apart from 12
// (24).
std::string LevelView::DistanceText(float z) {
    if (z > 1000) return "Distance: " + OneDecimal(z / 1000) + " k";
    return "Distance: " + std::to_string(platform::Mathf::RoundToInt(z)) + " ";
}

void LevelView::Awake() {
    GameController* hub = GameController::Instance();
    if (!hub) return;
    RoundEvents& events = hub->events;
    events.OnReadyShown.Add(*this, [this] { AnimateReadyText(); });
    events.OnGoShown.Add(*this, [this] { AnimateGoText(); });
    events.OnReadyGoHidden.Add(*this, [this] { HideReadyGoText(); });
    events.OnLaunch.Add(*this, [this](Launch) { ShowAge(); });
    // The flight clock and the steering hint wait for lift-off; the launch event before it only
    // starts the age fade.
    events.OnLiftOff.Add(*this, [this](Launch launch) {
        AnimateFeedBackText(launch.grade);
        ResetStartTime();
        ShowSteerHint(true);
    });
    // Other kinds of ground contact leave the hint showing.
    events.OnGroundContact.Add(*this, [this](GroundContact contact) {
        if (contact == GroundContact::Landing) ShowSteerHint(false);
    });
    events.OnCarriageCatch.Add(*this, [this] { ShowSteerHint(false); });
    // Also hides the hint when a round ends with neither a landing nor a catch.
    events.OnRoundEnd.Add(*this, [this](RoundResult) { ShowSteerHint(false); });
}

void LevelView::Start() {
    startTime = platform::Time::TimeSinceStart();
    HideReadyGoText();
    if (feedBackText) feedBackText->GetSceneObject().SetActive(false);
    // Hidden by alpha rather than by deactivation, because ShowAgeCr later raises this same alpha.
    if (agePivot) agePivot->alpha = 0;
    ShowSteerHint(false);
}

void LevelView::ShowSteerHint(bool shown) {
    if (steerHint) steerHint->SetActive(shown);
}

// Outside a flight it returns before touching a label, so the last figures stay on screen.
void LevelView::Update() {
    GameController* hub = GameController::Instance();
    const Player* flying = hub ? hub->player.Get() : nullptr;
    if (!flying || !flying->IsFlying()) return;
    const Player& baby = *flying;
    const platform::Vector3 p = baby.GetTransform().LocalPosition();
    const float time = platform::Time::TimeSinceStart() - startTime, speed = baby.SpeedV().z, years = baby.GetYearsTraveled();
    // A label that the data lost (its file said so) is left out; the others go on.
    if (distanceText) distanceShown.Show(*distanceText, DistanceKey(p.z), [&p] { return DistanceText(p.z); });
    if (timeText) timeShown.Show(*timeText, Tenths(time), [time] { return "Time: " + OneDecimal(time) + " s"; });
    if (speedText) speedShown.Show(*speedText, Tenths(speed), [speed] { return "Speed: " + OneDecimal(speed); });
    if (heightText) heightShown.Show(*heightText, Tenths(p.y), [&p] { return "Height: " + OneDecimal(p.y); });
    if (yearsText) yearsShown.Show(*yearsText, DistanceLine::YearsKey(years), [years] { return DistanceLine::YearsText(years); });
}

void LevelView::HideReadyGoText() {
    if (readyText) readyText->GetSceneObject().SetActive(false);
    if (goText) goText->GetSceneObject().SetActive(false);
}

void LevelView::AnimateReadyText() {
    HideReadyGoText();
    StartRoutine(AnimateText(0.2f, readyText));
}

void LevelView::AnimateGoText() {
    HideReadyGoText();
    StartRoutine(AnimateText(0.15f, goText));
}

void LevelView::AnimateFeedBackText(const std::string& text) {
    if (!feedBackText) return;  // lost by the data, as its file said
    feedBackText->SetText(text);
    StartRoutine(AnimateText(0.15f, feedBackText));
}

void LevelView::ResetStartTime() { startTime = platform::Time::TimeSinceStart(); }

void LevelView::ShowAge() { StartRoutine(ShowAgeCr()); }

// The text drops in from five times its size, stays a moment and goes.
platform::Routine LevelView::AnimateText(float duration, Ref<TextLabel> text) {
    // The label is tested before the first access here, and again after the waits, during which it
    // may have been destroyed.
    if (!text) co_return;
    text->GetSceneObject().SetActive(true);
    platform::Transform& t = text->GetTransform();
    // The label's own scale is the end point: a label at scale 1 shrinks from 5 to 1.
    const platform::Vector3 s = t.LocalScale();
    co_await AnimationHelper::AnimateLocalScale(duration, &t, s * 5, s, platform::Curve::EaseInOut());
    co_await platform::Wait::Seconds(0.8f);
    if (text) text->GetSceneObject().SetActive(false);
}

platform::Routine LevelView::ShowAgeCr() {
    co_await platform::Wait::Seconds(0.5f);
    // The lambda captures this copy of the reference, so its writes do not go through the view.
    Ref<platform::CanvasGroup> group = agePivot;
    co_await AnimationHelper::Animate(1, [group](float v) {
        if (group) group->alpha = platform::Mathf::Clamp01(v);
    }, platform::Curve::EaseInOut());
}
