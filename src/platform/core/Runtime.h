#pragma once
// The frame loop and the world it runs: the active scene, the persistent scene, every live
// behaviour, the timed routines, time and the random source. One runtime is current at a time;
// the static facades (Time, SceneManager, Destroy, ...) reach it through Runtime::Current().
//
// Order of one frame (Step):
//   1. time advances (scaled frame time, time since start) and input is read
//   2. Start of the behaviours that are due, by execution order, then creation order
//   3. trigger contacts are found from the current positions and delivered
//   4. Update of every started, active and enabled behaviour, in creation order, then the
//      frame systems, in the order they were made
//   5. timed routines waiting for a frame or for seconds advance, in the order they were started
//   6. rendering
//   7. routines waiting for the end of the frame
//   8. deferred destroys, then a pending scene load
#include "platform/core/Event.h"
#include "platform/core/PooledAllocator.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Behaviour;

// A system that does the per-frame work of many components of one kind in one pass over packed
// data, instead of one update call per component: a walking crowd of fifty figures is one loop.
// A runtime makes each kind once, on the first ask (System<S>()), steps it after the behaviours'
// updates and ends it after the last object is gone, so a component may leave it from OnDisable.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step() = 0;
};

struct RuntimeOptions {
    float fixedDeltaTime = 1.0f / 60.0f;  // the frame time of StepFixed (headless and tests)
    uint64_t seed = 1;
};

class Runtime {
public:
    using SceneBuilder = std::function<bool(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Inline: every Time and Rng facade call of every behaviour goes through it.
    static Runtime& Current() {
        assert(current && "no runtime: create a platform::Runtime (or an Engine) first");
        return *current;
    }
    static Runtime* CurrentOrNull() { return current; }

    void Step(float unscaledDeltaTime);
    void StepFixed() { Step(options.fixedDeltaTime); }
    const RuntimeOptions& Options() const { return options; }

    // Hooks filled by the engine for steps 1, 3 and 6.
    std::function<void()> readInput, deliverContacts, render;

    // Time.
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    double time = 0, unscaledTime = 0;
    uint64_t frameCount = 0;
    int targetFrameRate = -1;
    bool quitRequested = false;
    Random random;

    // Scenes: a build list of names (index = build index) and a builder that makes their objects.
    std::vector<std::string> buildScenes;
    SceneBuilder sceneBuilder;
    Event<void(Scene&)> sceneLoaded;
    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return *persistent; }
    bool LoadScene(int buildIndex);          // at the end of this frame; false for a bad index
    bool LoadScene(const std::string& name); // at the end of this frame; false for an unknown name
    void LoadPendingScene();                 // step 8; also used once at start-up

    // Objects.
    SceneObject& Attach(std::unique_ptr<SceneObject> root, Transform* parent = nullptr);
    void AttachAll(std::vector<std::unique_ptr<SceneObject>> roots, Transform* parent = nullptr);
    void Destroy(Object* object);           // at the end of the frame
    void DestroyImmediate(Object* object);  // now; for the one place that needs it
    void DontDestroyOnLoad(SceneObject& object);

    template <class S>
    S& System() {
        for (const auto& system : systems) {
            if (auto* found = dynamic_cast<S*>(system.get())) return *found;
        }
        return static_cast<S&>(*systems.emplace_back(std::make_unique<S>()));
    }

    // Behaviours held while their steps run, any of which may destroy the others. In pooled
    // memory: every copy of a template, destroy and trigger contact makes such a list.
    using BehaviourList = std::vector<Ref<Behaviour>, PooledAllocator<Ref<Behaviour>>>;

    // Lifecycle plumbing used by SceneObject and Behaviour.
    void OnComponentAdded(Component& component);
    void RefreshEnabled(Behaviour& behaviour);
    void RefreshSubtree(SceneObject& object);
    void LeaveUpdates(Behaviour& behaviour);  // from its destructor
    RoutineScheduler routines;

private:
    void AdvanceTime(float dt);
    void RunDueStarts();
    void RunUpdates();
    void CompactUpdates();
    void FlushDestroys();
    void Register(Behaviour& behaviour);
    // Linked and live, not yet woken; `made` (if given) gets the behaviours in walk order.
    void Place(std::unique_ptr<SceneObject> root, Transform* parent, BehaviourList* made = nullptr);
    void MakeLive(SceneObject& object, Scene& scene, BehaviourList* made);
    void MakeTreeLive(SceneObject& object, Scene& scene, BehaviourList* made);
    void DetachComponents(SceneObject& object);
    static BehaviourList BehavioursOf(SceneObject& object);
    static void NoteBehaviours(SceneObject& object, BehaviourList& found);
    void WakeSubtree(SceneObject& object);
    void Wake(const BehaviourList& behaviours);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void EndBehaviour(Behaviour& behaviour);
    void DestroyAllIn(Scene& scene);

    static inline Runtime* current = nullptr;
    RuntimeOptions options;
    std::unique_ptr<Scene> active, persistent;
    std::optional<std::string> pendingScene;
    // To update, in creation order; nullptr where one was destroyed or found to have no step
    // of its own. Pointers rather than ids, as a destroyed behaviour leaves the list itself.
    std::vector<Behaviour*> updating;
    size_t leftUpdating = 0;
    std::vector<ObjectId> pendingStarts;
    // Set when a behaviour is made or shown before its Start: only then can one be due, so the
    // frames between look at none of the pending starts of hidden behaviours.
    bool startsMayBeDue = false;
    std::vector<Behaviour*> dueStarts;      // reused every frame
    std::vector<Ref<Behaviour>> dueRefs;    // the same, looked up again as each starts
    std::vector<ObjectId> destroyQueue;
    std::vector<std::unique_ptr<FrameSystem>> systems;
    uint64_t nextSequence = 1;
    Runtime* previous = nullptr;
};

// Facades for game code.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(SceneObject& object);
Random& Rng();

} // namespace platform
