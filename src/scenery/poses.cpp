#include "scenery/poses.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

LIFESPAN_REGISTER_COMPONENT(poses)

void poses::Fields(platform::FieldVisitor& f) { f("pose", pose); }

void poses::Start() {
    const int count = static_cast<int>(posename.size());
    // The draw stops short of the last name: the final pose is kept for scenes that ask for it.
    if (pose > count) pose = platform::Rng().Range(1, count);
    if (pose < 1) return;
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->Play(posename[pose - 1], 0);
    } else {
        platform::Log::Warning("poses on \"" + GetSceneObject().name + "\" has no Animator to play \"" + posename[pose - 1] + "\"");
    }
}
