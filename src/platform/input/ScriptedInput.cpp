/*
 * Holds scripted events in two stages until the input queue should get them. The scheduling calls
 * end in Add, which stores a group of steps in waiting under its moment. Pump then moves the
 * groups whose moment has come to due, fixing an absolute frame for each step, and pushes the
 * steps that have reached their frame. Steps with a later offset stay in due for later calls, so
 * Pump has to run once a frame with a rising frame number.
 */
#include "platform/input/ScriptedInput.h"

#include "platform/core/Log.h"
#include "platform/input/InputQueue.h"
#include "platform/input/InputScriptFile.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace platform {
namespace {

// Runtime time sums float frame times; a moment a hair away still counts as reached.
constexpr double SECONDS_TOLERANCE = 1e-6;

bool Reached(const ScriptTime& when, uint64_t frame, double seconds) {
    switch (when.kind) {
    case ScriptTime::Kind::Now: return true;
    case ScriptTime::Kind::Frame: return frame >= when.frame;
    case ScriptTime::Kind::Seconds: return seconds + SECONDS_TOLERANCE >= when.seconds;
    }
    return true;
}

} // namespace

ScriptedInput::ScriptedInput(InputQueue& target) : queue(target) {}

void ScriptedInput::Add(ScriptTime when, std::vector<Step> steps) {
    // The order number is shared by all steps of the group and settles ties between groups due in
    // one frame.
    waiting.push_back({when, nextOrder++, std::move(steps)});
}

void ScriptedInput::Schedule(InputEvent event, ScriptTime when) { Add(when, {{0, std::move(event)}}); }

void ScriptedInput::Click(Vector2 point, ScriptTime when, int button) {
    Add(when, {{0, InputEvent::MouseDown(button, point)}, {1, InputEvent::MouseUp(button, point)}});
}

void ScriptedInput::PressMouse(Vector2 point, ScriptTime when, int button) { Schedule(InputEvent::MouseDown(button, point), when); }
void ScriptedInput::ReleaseMouse(Vector2 point, ScriptTime when, int button) { Schedule(InputEvent::MouseUp(button, point), when); }
void ScriptedInput::MovePointer(Vector2 point, ScriptTime when) { Schedule(InputEvent::PointerMove(point), when); }

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, ScriptTime when, int button) {
    if (frames < 1) {
        Log::Warning("ScriptedInput.Drag: frames must be at least 1, found " + std::to_string(frames) + "; using 1");
        frames = 1;
    }
    // With frames = 4 the press has offset 0, the moves offsets 1 to 4 at t = 0.25, 0.5, 0.75 and
    // 1, and the release offset 5, so the pointer is at `to` a frame before the button goes up.
    std::vector<Step> steps{{0, InputEvent::MouseDown(button, from)}};
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        steps.push_back({i, InputEvent::PointerMove(Vector2::LerpUnclamped(from, to, t))});
    }
    steps.push_back({frames + 1, InputEvent::MouseUp(button, to)});
    Add(when, std::move(steps));
}

void ScriptedInput::PressKey(KeyCode key, ScriptTime when) { Schedule(InputEvent::KeyDown(key), when); }
void ScriptedInput::ReleaseKey(KeyCode key, ScriptTime when) { Schedule(InputEvent::KeyUp(key), when); }

void ScriptedInput::TapKey(KeyCode key, ScriptTime when) {
    Add(when, {{0, InputEvent::KeyDown(key)}, {1, InputEvent::KeyUp(key)}});
}

void ScriptedInput::Wheel(float notches, ScriptTime when) { Schedule(InputEvent::Wheel({0, notches}), when); }
void ScriptedInput::TouchDown(int id, Vector2 point, ScriptTime when) { Schedule(InputEvent::TouchDown(id, point), when); }
void ScriptedInput::TouchMove(int id, Vector2 point, ScriptTime when) { Schedule(InputEvent::TouchMove(id, point), when); }
void ScriptedInput::TouchUp(int id, Vector2 point, ScriptTime when) { Schedule(InputEvent::TouchUp(id, point), when); }
void ScriptedInput::TouchCancel(int id, Vector2 point, ScriptTime when) { Schedule(InputEvent::TouchCancel(id, point), when); }

void ScriptedInput::Tap(Vector2 point, ScriptTime when, int fingerId) {
    Add(when, {{0, InputEvent::TouchDown(fingerId, point)}, {1, InputEvent::TouchUp(fingerId, point)}});
}

bool ScriptedInput::LoadFile(const std::string& path) { return LoadInputScript(path, *this); }

void ScriptedInput::Pump(uint64_t frame, double unscaledSeconds) {
    // Release comes first so that a step with offset 0 is pushed in the same call.
    ReleaseReached(frame, unscaledSeconds);
    PushDue(frame);
}

void ScriptedInput::ReleaseReached(uint64_t frame, double seconds) {
    for (Waiting& group : waiting) {
        if (!Reached(group.when, frame, seconds)) continue;
        // Offsets count from the frame of release, not from the requested one: a click asked for
        // at frame 10 but first pumped at frame 12 presses at 12 and releases at 13.
        for (Step& step : group.steps) due.push_back({frame + step.frameOffset, group.order, std::move(step.event)});
        // The events have been moved out, and an empty step list marks the group for removal
        // below.
        group.steps.clear();
    }
    std::erase_if(waiting, [](const Waiting& group) { return group.steps.empty(); });
}

void ScriptedInput::PushDue(uint64_t frame) {
    if (due.empty()) return;  // an idle frame neither sorts nor allocates
    // Sorted by frame, then by scheduling order; stability keeps steps of one group in their
    // listed order if they share a frame.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return std::tie(a.frame, a.order) < std::tie(b.frame, b.order);
    });
    auto end = std::find_if(due.begin(), due.end(), [frame](const Due& d) { return d.frame > frame; });
    for (auto it = due.begin(); it != end; ++it) queue.Push(std::move(it->event));
    due.erase(due.begin(), end);
}

size_t ScriptedInput::PendingCount() const {
    // Counts events, not groups: a click counts 2 before its press is pushed and 1 until its
    // release is.
    size_t count = due.size();
    for (const Waiting& group : waiting) count += group.steps.size();
    return count;
}

void ScriptedInput::Clear() {
    waiting.clear();
    due.clear();
}

} // namespace platform
