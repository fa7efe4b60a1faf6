/*
 * Records one snapshot of the input state per Update and filters the snapshots by a chosen flag,
 * so that tests can compare frame numbers.
 */
#include "platform/input/InputProbe.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace input_tests {

using platform::Input;

LIFESPAN_REGISTER_COMPONENT(InputProbe)

void InputProbe::Update() {
    std::string touches;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const platform::Touch t = Input::GetTouch(i);
        touches += std::to_string(t.fingerId) + ":" + std::to_string(static_cast<int>(t.phase)) + "@" +
                   std::to_string(t.position.x) + "," + std::to_string(t.position.y) + ";";
    }
    // Filled by position, so the order must match the members of Seen.
    seen.push_back({platform::Time::FrameCount(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                    Input::GetMouseButtonUp(0), Input::MousePosition(), Input::GetAxis("Mouse X"), touches});
}

// The pointer to member picks which of down, held or up is examined.
std::vector<uint64_t> FramesWhere(const std::vector<Seen>& seen, bool Seen::*flag) {
    std::vector<uint64_t> frames;
    for (const Seen& s : seen) {
        if (s.*flag) frames.push_back(s.frame);
    }
    return frames;
}

} // namespace input_tests
