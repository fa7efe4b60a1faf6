/*
 * Buffers input events and replays them in arrival order, showing each to the optional observer
 * just before the state changes.
 */
#include "platform/input/InputQueue.h"

#include "platform/input/InputState.h"

#include <utility>

namespace platform {

void InputQueue::Push(InputEvent event) { events.push_back(std::move(event)); }

void InputQueue::DrainInto(InputState& state) {
    for (const InputEvent& event : events) {
        if (onApply) onApply(event);
        state.Apply(event);
    }
    events.clear();
}

} // namespace platform
