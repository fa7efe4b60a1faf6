/*
 * Connects a behaviour to the runtime, which holds its update slot and its routines, filed under
 * the behaviour's id.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <cassert>

namespace platform {

Behaviour::~Behaviour() {
    if (updatedBy) updatedBy->LeaveUpdates(*this);
    if (hasRoutines) {
        // A behaviour may be destroyed when no runtime is current, and then there is nothing to
        // stop.
        if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->routines.StopAll(Id());
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Outside a live scene only the flag changes.
    if (GetSceneObject().IsLive()) Runtime::Current().RefreshEnabled(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    assert(GetSceneObject().IsLive() && "StartRoutine on a behaviour that is not in a live scene");
    // Stays set, so behaviours that never started a routine skip the lookup.
    hasRoutines = true;
    return Runtime::Current().routines.Start(Id(), std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Runtime::Current().routines.Stop(handle); }

void Behaviour::StopAllRoutines() {
    if (hasRoutines) Runtime::Current().routines.StopAll(Id());
}

} // namespace platform
