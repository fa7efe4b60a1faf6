#pragma once
// Drives the input queue from code or from a file of timed events, so that any behaviour can be
// tested headless and a run can be replayed exactly. Each call schedules its events at a
// ScriptTime (default: the next frame); the Engine calls Pump at step 1 of every frame, before
// the queue is applied, so an event scheduled for frame N is seen by every step of frame N.
//
//   world.engine.script.Click({270, 480});                  // pressed in the next frame, released the one after
//   world.engine.script.TapKey(KeyCode::R, ScriptTime::AtFrame(30));
//   world.engine.script.LoadFile("autoplay.json");           // format in InputScriptFile.h
//
// Events due in the same frame are applied in the order they were scheduled, so a script gives
// the same frames every time it runs.
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptTime.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class InputQueue;

class ScriptedInput {
public:
    explicit ScriptedInput(InputQueue& queue);

    // Pointer positions are screen pixels, bottom-left origin; buttons 0 left, 1 right, 2 middle.
    void Click(Vector2 point, ScriptTime when = {}, int button = 0);  // press at `when`, release one frame later
    void PressMouse(Vector2 point, ScriptTime when = {}, int button = 0);
    void ReleaseMouse(Vector2 point, ScriptTime when = {}, int button = 0);
    void MovePointer(Vector2 point, ScriptTime when = {});
    // Press at `from`, move in equal steps over `frames` frames (at least 1) to `to`, release a frame later.
    void Drag(Vector2 from, Vector2 to, int frames, ScriptTime when = {}, int button = 0);
    void PressKey(KeyCode key, ScriptTime when = {});
    void ReleaseKey(KeyCode key, ScriptTime when = {});
    void TapKey(KeyCode key, ScriptTime when = {});  // down at `when`, up one frame later
    void Wheel(float notches, ScriptTime when = {}); // vertical notches, > 0 away from the player
    void TouchDown(int fingerId, Vector2 point, ScriptTime when = {});
    void TouchMove(int fingerId, Vector2 point, ScriptTime when = {});
    void TouchUp(int fingerId, Vector2 point, ScriptTime when = {});
    void TouchCancel(int fingerId, Vector2 point, ScriptTime when = {});
    void Tap(Vector2 point, ScriptTime when = {}, int fingerId = 0);  // finger down at `when`, up one frame later
    void Schedule(InputEvent event, ScriptTime when = {});           // any other event

    // Schedules every good entry of a file; false (with one message per problem) when the file
    // cannot be read or an entry is bad. Bad entries are skipped, good ones still play.
    bool LoadFile(const std::string& path);

    void Pump(uint64_t frame, double unscaledSeconds);  // step 1, before the queue is drained
    size_t PendingCount() const;                         // events not yet pushed into the queue
    void Clear();                                        // drops everything not yet pushed

private:
    struct Step {
        int frameOffset;  // frames after the group's moment
        InputEvent event;
    };
    struct Waiting {
        ScriptTime when;
        uint64_t order;
        std::vector<Step> steps;
    };
    struct Due {
        uint64_t frame;
        uint64_t order;
        InputEvent event;
    };

    void Add(ScriptTime when, std::vector<Step> steps);
    void ReleaseReached(uint64_t frame, double unscaledSeconds);
    void PushDue(uint64_t frame);

    InputQueue& queue;
    std::vector<Waiting> waiting;
    std::vector<Due> due;
    uint64_t nextOrder = 0;
};

} // namespace platform
