/*
 * Looks up states and transitions by linear scan and samples a track's keys at a given time. Both
 * lookups return null when nothing matches, and otherwise a pointer into the asset's own vectors,
 * valid only until those vectors change.
 */
#include "platform/animation/AnimatorController.h"

namespace platform {

LIFESPAN_REGISTER_ASSET(AnimatorController)

void AnimationKey::Fields(FieldVisitor& f) {
    f("time", time);
    f("value", value);
}

void AnimationTrack::Fields(FieldVisitor& f) {
    f("path", path);
    f("property", property);
    f("keys", keys);
}

Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key later than time closes the segment. With z 0 at time 0 and z 30 at 0.5,
        // time 0.25 gives t 0.5 and z 15. The strict comparison makes two later keys at one time a
        // jump: exactly at that time the second holds.
        if (time < keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
            return Vector3::LerpUnclamped(keys[i - 1].value, keys[i].value, t);
        }
    }
    return keys.back().value;
}

void AnimationState::Fields(FieldVisitor& f) {
    f("name", name);
    f("length", length);
    f("loop", loop);
    f("next", next);
    f("tracks", tracks);
}

void AnimationTransition::Fields(FieldVisitor& f) {
    f("trigger", trigger);
    f("from", from);
    f("to", to);
}

void AnimatorController::Fields(FieldVisitor& f) {
    f("defaultState", defaultState);
    f("states", states);
    f("transitions", transitions);
}

const AnimationState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimationState& state : states) {
        if (state.name == stateName) return &state;
    }
    return nullptr;
}

const AnimationTransition* AnimatorController::FindTransition(const std::string& trigger, const std::string& fromState) const {
    // List order decides: a transition with an empty from hides a more specific one listed after
    // it.
    for (const AnimationTransition& transition : transitions) {
        if (transition.trigger == trigger && (transition.from.empty() || transition.from == fromState)) return &transition;
    }
    return nullptr;
}

} // namespace platform
