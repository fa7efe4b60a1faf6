#pragma once
// A behaviour that notes, in every Update, what platform::Input tells game code: the frame
// number, the primary press edges, the pointer, the axes and the touches.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace input_tests {

struct Seen {
    uint64_t frame;
    bool down, held, up;
    platform::Vector3 pointer;
    float mouseX;
    std::string touches;  // "id:phase@x,y;" for each touch
    bool operator==(const Seen&) const = default;
};

class InputProbe : public platform::Behaviour {
    LIFESPAN_TYPE(InputProbe)
public:
    void Update() override;
    std::vector<Seen> seen;
};

// The frames in which `flag` was set, in order.
std::vector<uint64_t> FramesWhere(const std::vector<Seen>& seen, bool Seen::*flag);

} // namespace input_tests
