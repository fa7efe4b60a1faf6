/*
 * Drives one running game: a frame step in a fixed order, the life of behaviours from Awake to
 * OnDestroy, and the swap from one scene to the next. Objects enter through Place, which makes
 * them live and registers their behaviours; Wake then calls Awake and OnEnable, and the next Step
 * calls Start and begins the updates. Destruction is usually queued and flushed at the end of the
 * step, as are scene loads, so most frame code sees a stable tree. Callbacks may destroy or hide
 * objects, so lists that outlast a callback hold ids or Refs and are looked up again before use.
 */
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/VectorSteps.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

// A component's OnDetach for each of the object's own components, in list order.
void DetachOwnComponents(SceneObject& object) {
    for (const auto& component : object.Components()) component->OnDetach();
}

} // namespace

const char* Application::Version() { return LIFESPAN_VERSION; }

// Runtimes nest: the one that was current is kept in previous and comes back when this one is
// destroyed, so they must be destroyed in reverse order of construction. Both scenes begin with
// build index -1, as neither comes from buildScenes.
Runtime::Runtime(RuntimeOptions opts)
    : random(opts.seed), options(opts), active(std::make_unique<Scene>("", -1)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)), previous(current) {
    current = this;
}

// The scenes go first, while the systems and routines still exist, because ending a behaviour runs
// its callbacks and stops its routines. current is restored last, so that an OnDestroy calling the
// free functions below still reaches this runtime.
Runtime::~Runtime() {
    DestroyAllIn(*active);
    DestroyAllIn(*persistent);
    for (Behaviour* behaviour : updating) {
        if (behaviour) behaviour->updatedBy = nullptr;  // one kept outside the scenes outlives the list
    }
    systems.clear();
    routines.StopEverything();
    current = previous;
}

// dt is the unscaled length of the frame. The order is a contract: a Start runs before its
// behaviour's first Update, and destroys and scene loads wait until rendering and the end-of-frame
// waits are over.
void Runtime::Step(float dt) {
    AdvanceTime(dt);                                  // 1
    routines.BeginFrame(frameCount, time);
    if (readInput) readInput();
    RunDueStarts();                                   // 2
    if (deliverContacts) deliverContacts();           // 3
    RunUpdates();                                     // 4
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Step();  // one made in a step steps too
    routines.AdvanceWaits();                          // 5
    routines.SetStage(FrameStage::Render);            // 6
    if (render) render();
    routines.AdvanceEndOfFrame();                     // 7
    routines.SetStage(FrameStage::Late);              // 8
    FlushDestroys();
    LoadPendingScene();
}

// With dt 0.02 and timeScale 0.5, time advances by 0.01 and unscaledTime by 0.02. At timeScale 0
// the scaled clock stands still while frameCount still rises, so waits for the next frame go on
// but waits in seconds do not.
void Runtime::AdvanceTime(float dt) {
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    time += deltaTime;
    unscaledTime += dt;
    ++frameCount;
}

// pendingStarts holds each registered behaviour until it has started, hidden ones included.
// startsMayBeDue spares scanning that list in frames where nothing was registered or shown.
void Runtime::RunDueStarts() {
    if (!startsMayBeDue) return;
    startsMayBeDue = false;  // one shown by a Start below waits for the next frame
    dueStarts.clear();
    for (ObjectId id : pendingStarts) {
        auto* behaviour = static_cast<Behaviour*>(Object::Find(id));
        if (behaviour && !behaviour->started && behaviour->IsActiveAndEnabled()) dueStarts.push_back(behaviour);
    }
    if (dueStarts.empty()) return;
    InsertionSort(dueStarts, [](const Behaviour* a, const Behaviour* b) {
        return a->Type().executionOrder < b->Type().executionOrder;
    });
    // A Start may destroy or hide a behaviour that is due after it: look each one up again, and
    // leave one that was hidden meanwhile waiting until it is shown.
    dueRefs.assign(dueStarts.begin(), dueStarts.end());
    for (const Ref<Behaviour>& behaviour : dueRefs) {
        Behaviour* b = behaviour.Get();
        if (!b || b->started || !b->IsActiveAndEnabled()) continue;
        // Set before the call, since Start may destroy its own behaviour and b must not be touched
        // afterwards.
        b->started = true;
        b->Start();
    }
    // Started and destroyed behaviours leave the list; one still hidden stays and is considered
    // again once RefreshEnabled raises startsMayBeDue.
    std::erase_if(pendingStarts, [](ObjectId id) {
        auto* b = static_cast<Behaviour*>(Object::Find(id));
        return !b || b->started;
    });
}

// Walks by index because an Update may register behaviours, and the growing list may move in
// memory. One whose HasDefaultUpdate is true leaves the list after its first call, so it costs
// nothing in later frames.
void Runtime::RunUpdates() {
    const size_t count = updating.size();  // behaviours made during this step start next frame
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 < count) __builtin_prefetch(updating[i + 2]);  // a gap's nullptr is harmless
        Behaviour* behaviour = updating[i];
        if (!behaviour || !behaviour->started || !behaviour->IsActiveAndEnabled()) continue;
        behaviour->Update();
        // Read again: the step may have destroyed it at once.
        if (updating[i] == behaviour && behaviour->HasDefaultUpdate()) LeaveUpdates(*behaviour);
    }
    // Compacts once more than a quarter of the entries are gaps: of 100 entries, 25 gaps are left
    // alone (100 > 100 fails) and 26 are closed. Waiting until the loop is over keeps the slots
    // steady while it runs.
    if (leftUpdating * 4 > updating.size()) CompactUpdates();
}

// Leaves a gap instead of erasing, so the updateSlot of the other behaviours stays right. A null
// updatedBy marks the behaviour as no longer listed.
void Runtime::LeaveUpdates(Behaviour& behaviour) {
    updating[behaviour.updateSlot] = nullptr;
    behaviour.updatedBy = nullptr;
    ++leftUpdating;
}

void Runtime::CompactUpdates() {
    CloseGaps(updating, [](Behaviour& behaviour, size_t slot) { behaviour.updateSlot = static_cast<uint32_t>(slot); });
    leftUpdating = 0;
}

// updateSlot must be read before the push, when the size is still the index the new entry will
// get. A hidden behaviour is registered too; it is skipped at each step until it is shown.
void Runtime::Register(Behaviour& behaviour) {
    behaviour.creationSequence = nextSequence++;
    behaviour.updatedBy = this;
    behaviour.updateSlot = static_cast<uint32_t>(updating.size());
    updating.push_back(&behaviour);
    pendingStarts.push_back(behaviour.Id());
    startsMayBeDue = true;
}

// Most objects attached one by one are single pieces without behaviours, such as the track's:
// they are made live without the walk of a tree.
void Runtime::MakeLive(SceneObject& object, Scene& scene, BehaviourList* made) {
    if (object.behaviourCount > 0 || !object.children.empty()) return MakeTreeLive(object, scene, made);
    object.scene = &scene;
    for (const auto& component : object.components) component->OnAttach();
}

// Sets the scene and registers behaviours but wakes nothing: Awake must wait until the tree is in
// place. behaviourCount has to be exact, as a zero skips the AsBehaviour test for the whole
// object.
void Runtime::MakeTreeLive(SceneObject& object, Scene& scene, BehaviourList* made) {
    object.scene = &scene;
    const bool mayHoldBehaviours = object.behaviourCount > 0;
    for (const auto& component : object.components) {
        if (Behaviour* behaviour = mayHoldBehaviours ? component->AsBehaviour() : nullptr) {
            Register(*behaviour);
            if (made) made->emplace_back(behaviour);
        }
        component->OnAttach();
    }
    for (const auto& child : object.children) MakeTreeLive(*child, scene, made);
}

// Depth first, parents before children. A leaf is done in place: a track of thousands of
// pieces under one parent then costs no call per piece.
void Runtime::DetachComponents(SceneObject& object) {
    DetachOwnComponents(object);
    for (const auto& child : object.children) {
        if (child->children.empty()) {
            DetachOwnComponents(*child);
        } else {
            DetachComponents(*child);
        }
    }
}

// Returns Refs, so that callers can run callbacks over the list even when one callback destroys a
// behaviour further on.
Runtime::BehaviourList Runtime::BehavioursOf(SceneObject& object) {
    BehaviourList found;
    NoteBehaviours(object, found);
    return found;
}

// Depth first, an object's own behaviours before its children's. An object with no behaviours
// and no children, such as a piece of the track, is passed over on the parent's side, without
// reading its component list.
void Runtime::NoteBehaviours(SceneObject& object, BehaviourList& found) {
    if (object.behaviourCount > 0) {
        for (const auto& component : object.components) {
            if (Behaviour* behaviour = component->AsBehaviour()) found.emplace_back(behaviour);
        }
    }
    for (const auto& child : object.children) {
        if (child->behaviourCount > 0 || !child->children.empty()) NoteBehaviours(*child, found);
    }
}

void Runtime::WakeSubtree(SceneObject& object) { Wake(BehavioursOf(object)); }

void Runtime::Wake(const BehaviourList& behaviours) {
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (Behaviour* b = behaviour.Get()) RefreshEnabled(*b);
    }
}

// Brings the callbacks in line with the present state, and does nothing when they already agree.
// Awake comes once, before the first OnEnable, and enabledNotified makes OnEnable and OnDisable
// alternate.
void Runtime::RefreshEnabled(Behaviour& behaviour) {
    if (!behaviour.GetSceneObject().IsLive()) return;
    const bool shouldRun = behaviour.IsActiveAndEnabled();
    if (shouldRun && !behaviour.enabledNotified) {
        Ref<Behaviour> self(&behaviour);
        if (!behaviour.awoken) {
            behaviour.awoken = true;
            behaviour.Awake();
        }
        // Awake may have destroyed the behaviour, hidden it, or caused a nested refresh that
        // already sent OnEnable. self is tested first because the other two read the behaviour.
        if (!self || !behaviour.IsActiveAndEnabled() || behaviour.enabledNotified) return;
        // Raised before OnEnable, so a refresh from inside that call does not send it twice, and
        // hiding the behaviour there sends the matching OnDisable.
        behaviour.enabledNotified = true;
        if (!behaviour.started) startsMayBeDue = true;
        behaviour.OnEnable();
    } else if (!shouldRun && behaviour.enabledNotified) {
        behaviour.enabledNotified = false;
        behaviour.OnDisable();
    }
}

// Serves hiding as well as showing, because Wake goes through RefreshEnabled, which handles both
// directions.
void Runtime::RefreshSubtree(SceneObject& object) { WakeSubtree(object); }

// Does for one component what MakeTreeLive and Wake do for a tree. On an object that is not live
// yet nothing happens here; its components are attached when the object is placed.
void Runtime::OnComponentAdded(Component& component) {
    if (!component.GetSceneObject().IsLive()) return;
    component.OnAttach();
    Behaviour* behaviour = component.AsBehaviour();
    if (!behaviour) return;
    Register(*behaviour);
    RefreshEnabled(*behaviour);
}

// The behaviours are noted as they are made live, in the order a walk of the placed tree would
// find them, which spares walking it again to wake them.
SceneObject& Runtime::Attach(std::unique_ptr<SceneObject> root, Transform* parent) {
    SceneObject& attached = *root;
    const Ref<SceneObject> placed(&attached);
    BehaviourList made;
    Place(std::move(root), parent, &made);
    if (!made.empty() && placed) Wake(made);
    return attached;
}

void Runtime::AttachAll(std::vector<std::unique_ptr<SceneObject>> roots, Transform* parent) {
    std::vector<Ref<SceneObject>> attached;
    attached.reserve(roots.size());
    for (auto& root : roots) {
        // The Ref is taken before the move, which leaves root empty.
        attached.emplace_back(root.get());
        Place(std::move(root), parent);
    }
    // Awake runs once the whole batch is in place and every field is filled.
    for (const Ref<SceneObject>& object : attached) {
        if (SceneObject* o = object.Get()) WakeSubtree(*o);
    }
}

// A given parent must already belong to a scene, as its scene is dereferenced. OnAttach runs after
// the object is linked to its parent and given its scene, but before it is added to the list that
// owns it.
void Runtime::Place(std::unique_ptr<SceneObject> root, Transform* parent, BehaviourList* made) {
    if (parent) {
        SceneObject& holder = parent->GetSceneObject();
        root->LinkTo(&holder);
        MakeLive(*root, *holder.GetScene(), made);
        holder.children.push_back(std::move(root));
    } else {
        root->LinkTo(nullptr);
        MakeLive(*root, *active, made);
        active->roots.push_back(std::move(root));
    }
}

// Each flag is cleared before its callback, so a destroy from inside the callback does not repeat
// it. A behaviour that never awoke gets no OnDestroy. Routines are stopped last, which also ends
// one started by these callbacks.
void Runtime::EndBehaviour(Behaviour& behaviour) {
    Ref<Behaviour> self(&behaviour);
    if (behaviour.enabledNotified) {
        behaviour.enabledNotified = false;
        behaviour.OnDisable();
    }
    if (self && behaviour.awoken) {
        behaviour.awoken = false;
        behaviour.OnDestroy();
    }
    if (self) routines.StopAll(behaviour.Id());
}

// All behaviours of the tree are ended before a component is detached, so an OnDestroy still finds
// the tree around it unless another callback changed it.
void Runtime::DestroyObjectNow(SceneObject& object) {
    Ref<SceneObject> self(&object);
    if (object.IsLive()) {
        for (const Ref<Behaviour>& behaviour : BehavioursOf(object)) {
            if (Behaviour* b = behaviour.Get()) EndBehaviour(*b);
        }
    }
    if (!self) return;  // an OnDestroy destroyed it already
    if (object.IsLive()) DetachComponents(object);
    // DetachFromHierarchy hands back the owning pointer, and reset frees the object with it. An
    // object with neither scene nor parent is not owned by a hierarchy and is left to whoever
    // holds it.
    if (object.scene || object.parent) object.DetachFromHierarchy().reset();
}

void Runtime::DestroyComponentNow(Component& component) {
    Behaviour* behaviour = component.AsBehaviour();
    if (behaviour) {
        Ref<Component> self(&component);
        if (component.GetSceneObject().IsLive()) EndBehaviour(*behaviour);
        if (!self) return;
    }
    assert(!dynamic_cast<Transform*>(&component) && "a transform goes with its object: destroy the object");
    SceneObject& owner = component.GetSceneObject();
    if (owner.IsLive()) component.OnDetach();
    // Keeps the count in step with the list, since MakeLive and NoteBehaviours pass over an
    // object's components when it is zero.
    if (behaviour) --owner.behaviourCount;
    auto& list = owner.components;
    auto* held = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    assert(held != list.end() && "a component is missing from its object's list");
    // Erasing frees the component, so the reference must not be used after this.
    list.erase(held);
}

// Queues the id, not the pointer, so the object may be destroyed in some other way before the
// flush. Null is ignored.
void Runtime::Destroy(Object* object) {
    if (object) destroyQueue.push_back(object->Id());
}

// Takes effect within the call, so the caller's pointer is dead on return. Null fails both casts
// and does nothing.
void Runtime::DestroyImmediate(Object* object) {
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        DestroyObjectNow(*sceneObject);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    } else if (object) {
        Log::Warning("only scene objects and components can be destroyed; assets live for the process");
    }
}

void Runtime::FlushDestroys() {
    // Destroys requested by OnDestroy steps run in this same flush.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        // An object queued twice is destroyed once. If it had generation 1, destruction raises its
        // slot to 2 and a new object there gets 3, so the second lookup with 1 finds nothing.
        if (Object* object = Object::Find(destroyQueue[i])) DestroyImmediate(object);
    }
    destroyQueue.clear();
}

// Hands ownership of the root to the persistent scene, whose roots LoadPendingScene does not
// destroy. An object already there, or in no scene, is left as it is.
void Runtime::DontDestroyOnLoad(SceneObject& object) {
    assert(!object.parent && "only a root object can persist across scene loads: unparent it first");
    if (object.scene == persistent.get() || !object.scene) return;
    std::unique_ptr<SceneObject> moved = object.DetachFromHierarchy();
    moved->SetSceneInSubtree(persistent.get());
    persistent->roots.push_back(std::move(moved));
}

// The roots are noted first because destroying one takes it out of scene.roots, and its callbacks
// may destroy others.
void Runtime::DestroyAllIn(Scene& scene) {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
    for (const Ref<SceneObject>& root : roots) {
        if (SceneObject* r = root.Get()) DestroyObjectNow(*r);
    }
}

// Only records the request; the swap comes at the end of the step. A later valid request in the
// same frame replaces this one, while a bad index leaves an earlier request standing.
bool Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes.size())) {
        Log::Error("no scene has build index " + std::to_string(buildIndex));
        return false;
    }
    pendingScene = buildScenes[buildIndex];
    return true;
}

bool Runtime::LoadScene(const std::string& name) {
    if (std::find(buildScenes.begin(), buildScenes.end(), name) == buildScenes.end()) {
        Log::Error("no scene is named \"" + name + "\"");
        return false;
    }
    pendingScene = name;
    return true;
}

void Runtime::LoadPendingScene() {
    if (!pendingScene) return;
    std::string name = std::move(*pendingScene);
    // Cleared before the callbacks below run, so that a LoadScene call from one of them is kept
    // for the end of the next step.
    pendingScene.reset();
    DestroyAllIn(*active);
    // Carries out destroys queued by the old scene's OnDestroy calls before the new scene takes
    // its place.
    FlushDestroys();
    // The position in buildScenes is the build index: with "Menu" and "Track" listed, "Track"
    // gives 1.
    int index = static_cast<int>(std::find(buildScenes.begin(), buildScenes.end(), name) - buildScenes.begin());
    active = std::make_unique<Scene>(name, index);
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (sceneBuilder && !sceneBuilder(name, roots)) Log::Error("scene \"" + name + "\" could not be built; it is empty");
    // Must follow the change of active, because Place puts roots without a parent there.
    // sceneLoaded is then invoked after the Awake and OnEnable calls but before Start, which waits
    // for the next step.
    AttachAll(std::move(roots));
    sceneLoaded.Invoke(*active);
}

// These forward to the runtime that is current at the call, so one must exist.
void Destroy(Object* object) { Runtime::Current().Destroy(object); }
void DestroyImmediate(Object* object) { Runtime::Current().DestroyImmediate(object); }
void DontDestroyOnLoad(SceneObject& object) { Runtime::Current().DontDestroyOnLoad(object); }
Random& Rng() { return Runtime::Current().random; }

} // namespace platform
