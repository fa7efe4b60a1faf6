#pragma once
// A behaviour is a component with steps run by the frame loop. Every hook is optional:
//   Awake        once, when its object is first active in a live scene, after the whole scene
//                or copy around it is built and every field is filled
//   OnEnable     each time it becomes active and enabled
//   Start        once, just before the first frame in which it is active and enabled
//                (a hidden object's Start waits until it is shown); types may declare an order
//   Update       every frame, in creation order, once Start has run
//   OnTriggerEnter  when a trigger contact with another collider begins
//   OnDisable    each time it stops being active and enabled, and before it is destroyed
//   OnDestroy    when it is destroyed (only if Awake ran)
// A behaviour owns the timed routines started on it; destroying it ends them where they are.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Collider;
class Runtime;

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && GetSceneObject().ActiveInHierarchy(); }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    Behaviour* AsBehaviour() override { return this; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default does nothing and notes so, and the runtime then leaves the behaviour out of
    // its update loop: the many behaviours without a per-frame step cost nothing per frame.
    virtual void Update() { defaultUpdate = true; }
    bool HasDefaultUpdate() const { return defaultUpdate; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledNotified = false;  // OnEnable ran and OnDisable has not yet
    bool hasRoutines = false;
    bool defaultUpdate = false;  // its Update was found to be the empty default
    uint64_t creationSequence = 0;
    Runtime* updatedBy = nullptr;  // the runtime whose update list holds it at updateSlot
    uint32_t updateSlot = 0;
};

} // namespace platform
