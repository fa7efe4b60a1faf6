#pragma once
// An animation controller asset: named states, each a short keyframed pose of parts of the
// animated object (local position, Euler rotation or scale of a child found by its path), and
// transitions taken when a named trigger fires or when a state ends.
//
//   {"type": "AnimatorController", "defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1, "loop": true,
//                "tracks": [{"path": "Arm", "property": "rotation",
//                            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 30]}]}]}],
//    "transitions": [{"trigger": "Wave", "from": "", "to": "Wave"}]}
#include "platform/core/Asset.h"
#include "platform/data/Field.h"

#include <string>
#include <vector>

namespace platform {

enum class AnimatedProperty { Position, Rotation, Scale };

template <>
struct EnumNames<AnimatedProperty> {
    static const std::vector<EnumName>* Get() {
        static const std::vector<EnumName> names{{"position", 0}, {"rotation", 1}, {"scale", 2}};
        return &names;
    }
};

struct AnimationKey {
    float time = 0;
    Vector3 value;  // position, Euler angles in degrees, or scale
    void Fields(FieldVisitor& f);
};

// One part's keyframes.
struct AnimationTrack {
    std::string path;  // "" is the animated object itself; "Body/Arm" a grandchild
    AnimatedProperty property = AnimatedProperty::Rotation;
    std::vector<AnimationKey> keys;  // in time order
    void Fields(FieldVisitor& f);
    Vector3 Evaluate(float time) const;  // linear between keys, held outside them
};

struct AnimationState {
    std::string name;
    float length = 1;    // seconds at speed 1
    bool loop = false;
    std::string next;    // state that follows when a state that does not loop ends ("" = stay)
    std::vector<AnimationTrack> tracks;
    void Fields(FieldVisitor& f);
};

struct AnimationTransition {
    std::string trigger;
    std::string from;  // "" = from any state
    std::string to;
    void Fields(FieldVisitor& f);
};

class AnimatorController final : public Asset {
    LIFESPAN_TYPE(AnimatorController)
public:
    std::string defaultState;
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;

    const AnimationState* FindState(const std::string& stateName) const;
    const AnimationTransition* FindTransition(const std::string& trigger, const std::string& fromState) const;
    void Fields(FieldVisitor& f) override;
};

} // namespace platform
