#pragma once
// The events input sources reported since the last frame, in the order they happened. The SDL
// window and ScriptedInput push; the Engine drains the queue into its InputState at step 1.
// Draining keeps the buffer, so a steady frame does not allocate.
#include "platform/input/InputEvent.h"

#include <functional>
#include <vector>

namespace platform {

class InputState;

class InputQueue {
public:
    void Push(InputEvent event);            // any time between frames or during one (applied next step 1)
    void DrainInto(InputState& state);      // step 1: applies every event in order, then empties the queue
    size_t Size() const { return events.size(); }

    std::function<void(const InputEvent&)> onApply;  // sees each event as it is applied (a session recording)

private:
    std::vector<InputEvent> events;
};

} // namespace platform
