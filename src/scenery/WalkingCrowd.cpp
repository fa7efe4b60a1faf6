#include "scenery/WalkingCrowd.h"

#include "platform/core/Time.h"
#include "platform/core/VectorSteps.h"
#include "scenery/Stroller.h"

#include <cassert>

void WalkingCrowd::Join(Stroller& stroller) {
    if (stroller.crowd) return;
    stroller.crowd = this;
    stroller.crowdSlot = walkers.size();
    walkers.push_back(&stroller);
}

// Leaves a gap, so that a stroller leaving during the walk (a walker destroying another at once)
// moves no one else's slot.
void WalkingCrowd::Leave(Stroller& stroller) {
    assert(stroller.crowd == this && walkers[stroller.crowdSlot] == &stroller);
    walkers[stroller.crowdSlot] = nullptr;
    stroller.crowd = nullptr;
    ++leftSlots;
}

void WalkingCrowd::Step() {
    const float deltaTime = platform::Time::DeltaTime();
    const size_t count = walkers.size();  // one joining during the walk starts next frame
    for (size_t i = 0; i < count; ++i) {
        if (Stroller* walker = walkers[i]) walker->Walk(deltaTime);
    }
    if (leftSlots > 0) Compact();
}

void WalkingCrowd::Compact() {
    platform::CloseGaps(walkers, [](Stroller& walker, size_t slot) { walker.crowdSlot = slot; });
    leftSlots = 0;
}
