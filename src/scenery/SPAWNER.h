#pragma once
// Sends copies of character templates into the scene, one every 1, 2 or 3 seconds (plus up to a
// frame), the first on the second frame. Each copy stands within one unit of the spawner along
// its right axis, faces the spawner's way turned about its own vertical axis by up to
// `deviation` degrees either side, and is left to itself (nothing tracks it).
//
// Before the first frame the first half of the list (index below count / 2, rounded down) gets
// F_anim and the second half M_anim; the template at count / 2 and the last one keep their own.
// The last template is never copied, except when it is the only one: the index is drawn from
// [0, count - 1), and an empty range draws 0, so a single-template list copies that template.
// An empty list (nothing is copied) and a template due a controller that is missing or has no
// Animator (it is left as it is) are reported once, at start; a missing template is never copied.
#include "platform/animation/AnimatorController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include <vector>

class SPAWNER final : public platform::Behaviour {
    LIFESPAN_TYPE(SPAWNER)
public:
    std::vector<platform::Ref<platform::SceneObject>> characters;  // templates to copy
    platform::Ref<platform::AnimatorController> F_anim;            // for the first half of the list
    platform::Ref<platform::AnimatorController> M_anim;            // for the second half
    float deviation = 0;                                           // largest turn of a copy, degrees

    void Start() override;
    void Update() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    void AssignControllers();
    void GiveController(size_t index, platform::AnimatorController* controller);
    void SpawnOne();

    float randomTime = 0;   // seconds to wait before the next copy
    float timeCounter = 0;  // seconds since the last copy
};
