#pragma once
// Puts its object's animator into one fixed pose before the first frame: the state "pose01" to
// "pose17" numbered by `pose` (1-based). A `pose` above 17 is replaced by a random 1 to 16
// (pose 17 is only ever chosen on purpose); 0 or below plays nothing. An object without an
// Animator is reported once and left alone.
#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"

#include <string>
#include <vector>

class poses final : public platform::Behaviour {
    LIFESPAN_TYPE(poses)
public:
    int pose = 0;  // 1-based number of the pose to play

    void Start() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    std::vector<std::string> posename{"pose01", "pose02", "pose03", "pose04", "pose05", "pose06",
                                      "pose07", "pose08", "pose09", "pose10", "pose11", "pose12",
                                      "pose13", "pose14", "pose15", "pose16", "pose17"};
};
