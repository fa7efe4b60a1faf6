#include "platform/animation/Animator.h"

#include "platform/animation/CameraCulling.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

uint64_t FramesPerPose(float cameraDistance) {
    if (cameraDistance >= Animator::VERY_FAR_DISTANCE) return 4;
    return cameraDistance >= Animator::FAR_DISTANCE ? 2 : 1;
}

// Each spawned figure binds its parts once; the path is walked name by name without copies.
Transform* FindPath(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        Transform* next = nullptr;
        for (size_t i = 0; i < at->ChildCount() && !next; ++i) {
            if (at->GetChild(i).GetSceneObject().name == name) next = &at->GetChild(i);
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

} // namespace

LIFESPAN_REGISTER_COMPONENT(Animator)

void Animator::Fields(FieldVisitor& f) {
    f("controller", controller);
    f("speed", speed);
    f("cullBehindCamera", cullBehindCamera);
    f("lowRateWhenFar", lowRateWhenFar);
}

void Animator::Awake() {
    if (controller) Enter(controller->defaultState);
}

void Animator::SetController(AnimatorController* newController) {
    controller = newController;
    Rebind();
}

void Animator::Rebind() {
    for (const Binding& binding : bindings) {
        if (Transform* part = binding.part.Get()) {
            part->SetLocalPosition(binding.restPosition);
            part->SetLocalEulerAngles(binding.restEuler);
            part->SetLocalScale(binding.restScale);
        }
    }
    bindings.clear();
    boundTracks.clear();
    boundFirst = nullptr;
    poseBehind = false;  // every part written so far is back at rest
    SetCurrentState("");
    if (controller) Enter(controller->defaultState);
}

const AnimationState* Animator::LookUpState(const AnimatorController* owner) const {
    if (!owner) return nullptr;
    const std::vector<AnimationState>& states = owner->states;
    const AnimationState* state = owner->FindState(currentState);
    foundIn = state ? owner->Id() : ObjectId{};
    foundList = states.data();
    found = state;
    return state;
}

void Animator::SetCurrentState(const std::string& stateName) {
    currentState = stateName;
    foundIn = {};
}

void Animator::Enter(const std::string& stateName) {
    CatchUp(stateTime);
    SetCurrentState(stateName);
    stateTime = 0;
    Apply(0);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!controller) return;
    if (const AnimationTransition* transition = controller->FindTransition(trigger, currentState)) Enter(transition->to);
}

void Animator::Play(const std::string& stateName, int) {
    if (controller && controller->FindState(stateName)) Enter(stateName);
}

float Animator::CurrentStateLength(int) const {
    const AnimationState* state = State();
    if (!state) return 0;
    return speed != 0 ? state->length / std::fabs(speed) : state->length;
}

void Animator::Update() {
    const AnimationState* state = State();
    if (!state) return;
    const float shownTime = stateTime;
    stateTime += Time::DeltaTime() * speed;
    if (stateTime >= state->length) state = AdvanceEnd(*state, shownTime);
    poseBehind = SkipsThisFrame();
    if (!poseBehind) Pose(*state, stateTime);
}

void Animator::OnDisable() { CatchUp(stateTime); }  // the pose it freezes in

// The distance is worked out only for an object that is not culled: most of a crowd is.
bool Animator::SkipsThisFrame() const {
    if (!cullBehindCamera && !lowRateWhenFar) return false;
    const Vector3 at = GetTransform().Position();
    const std::span<const CameraCulling::Plane> planes = CameraCulling::PlanesDrawing(GetSceneObject().layer);
    if (cullBehindCamera && CameraCulling::FarBehindAll(planes, at, CULL_DISTANCE)) return true;
    if (!lowRateWhenFar) return false;
    return (Time::FrameCount() + Id().index) % FramesPerPose(CameraCulling::NearestDistance(planes, at)) != 0;
}

void Animator::CatchUp(float time) {
    if (!poseBehind) return;
    poseBehind = false;
    Apply(time);
}

// shownTime: the clock of the last pose written or culled, which a state that follows keeps
// on the parts it does not animate. Out of line: a state ends a few times a second, and the
// frames in between run lighter without it.
[[gnu::noinline]] const AnimationState* Animator::AdvanceEnd(const AnimationState& state, float shownTime) {
    if (state.loop && state.length > 0) {
        stateTime = std::fmod(stateTime, state.length);
    } else if (!state.next.empty() && controller->FindState(state.next)) {
        CatchUp(shownTime);
        SetCurrentState(state.next);
        stateTime = 0;
        return State();
    } else {
        stateTime = state.length;
    }
    return &state;
}

// The part the path names, recording its rest pose the first time it is bound.
Ref<Transform> Animator::Bind(const std::string& path) {
    Transform* part = FindPath(GetTransform(), path);
    if (!part) return {};
    const auto bound = std::find_if(bindings.begin(), bindings.end(), [part](const Binding& b) { return b.part == part; });
    if (bound == bindings.end()) bindings.push_back({part, part->LocalPosition(), part->LocalEulerAngles(), part->LocalScale()});
    return part;
}

// The pairs of the state last applied, made anew when another state, or another track list, is
// applied.
const Animator::BoundTracks& Animator::TracksOf(const AnimationState& state) {
    const AnimationTrack* first = state.tracks.empty() ? nullptr : &state.tracks.front();
    if (first == boundFirst && state.tracks.size() == boundCount && first) return boundTracks;
    return PairTracks(state);
}

// Pairs each track with its part. Out of line, so that a frame's pose carries none of it.
[[gnu::noinline]] const Animator::BoundTracks& Animator::PairTracks(const AnimationState& state) {
    boundTracks.clear();
    boundTracks.reserve(state.tracks.size());
    for (const AnimationTrack& track : state.tracks) boundTracks.push_back({&track, Bind(track.path)});
    boundFirst = state.tracks.empty() ? nullptr : &state.tracks.front();
    boundCount = state.tracks.size();
    return boundTracks;
}

void Animator::Apply(float time) {
    if (const AnimationState* state = State()) Pose(*state, time);
}

void Animator::Pose(const AnimationState& state, float time) {
    for (const BoundTrack& bound : TracksOf(state)) {
        Transform* part = bound.part.Get();
        if (!part) continue;
        const Vector3 value = bound.track->Evaluate(time);
        switch (bound.track->property) {
        case AnimatedProperty::Position: part->SetLocalPosition(value); break;
        case AnimatedProperty::Rotation: part->SetLocalEulerAngles(value); break;
        case AnimatedProperty::Scale: part->SetLocalScale(value); break;
        }
    }
}

} // namespace platform
