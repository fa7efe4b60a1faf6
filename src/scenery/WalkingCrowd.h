#pragma once
// Walks every stroller that has started and is active and enabled, once a frame, in the order
// they joined: one loop over a packed list instead of an update call per walker. Strollers join
// from their Start (and OnEnable after it) and leave from OnDisable, which also runs before one
// is destroyed, so the list never holds a stroller that is gone.
#include "platform/core/Runtime.h"

#include <vector>

class Stroller;

class WalkingCrowd final : public platform::FrameSystem {
public:
    void Join(Stroller& stroller);
    void Leave(Stroller& stroller);
    void Step() override;

private:
    void Compact();

    std::vector<Stroller*> walkers;  // nullptr where one left; closed up after the walk
    size_t leftSlots = 0;
};
