/*
 * Start gives animator controllers to the templates themselves, before Update makes any copy from
 * them. Update then compares a timer with the drawn wait, and SpawnOne places a copy, draws the
 * next wait and restarts the timer.
 */
#include "scenery/SPAWNER.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/data/Instantiate.h"

#include <string>

LIFESPAN_REGISTER_COMPONENT(SPAWNER)

void SPAWNER::Fields(platform::FieldVisitor& f) {
    f("characters", characters);
    f("F_anim", F_anim);
    f("M_anim", M_anim);
    f("deviation", deviation);
}

void SPAWNER::Start() {
    if (characters.empty()) {
        platform::Log::Warning("SPAWNER on \"" + GetSceneObject().name + "\": \"characters\" is empty; it copies nothing");
    }
    AssignControllers();
}

void SPAWNER::AssignControllers() {
    const size_t half = characters.size() / 2;
    // With 5 templates half is 2: indices 0 and 1 get F_anim, 3 gets M_anim, 2 and 4 are passed
    // over. Adding 1 to k, not subtracting 1 from the unsigned size, keeps an empty list from
    // wrapping round.
    for (size_t k = 0; k + 1 < characters.size(); ++k) {
        if (k < half) GiveController(k, F_anim.Get());
        if (k > half) GiveController(k, M_anim.Get());
    }
}

void SPAWNER::GiveController(size_t index, platform::AnimatorController* controller) {
    platform::SceneObject* character = characters[index].Get();
    platform::Animator* animator = character ? character->GetComponent<platform::Animator>() : nullptr;
    if (!animator) {
        platform::Log::Warning("SPAWNER on \"" + GetSceneObject().name + "\": character " + std::to_string(index) +
                               " is missing or has no Animator; it keeps its own animation");
        return;
    }
    animator->SetController(controller);
}

void SPAWNER::Update() {
    // Both numbers begin at 0 and the comparison is strict, so nothing spawns until a frame's time
    // has been added below.
    if (timeCounter > randomTime) SpawnOne();
    timeCounter += platform::Time::DeltaTime();
}

void SPAWNER::SpawnOne() {
    platform::Random& random = platform::Rng();
    const int index = random.Range(0, static_cast<int>(characters.size()) - 1);
    const float offset = random.Range(-1.0f, 1.0f);
    const float turn = random.Range(-deviation, deviation);
    const platform::Transform& spawner = GetTransform();
    const platform::Vector3 position = spawner.Position() + spawner.Right() * offset;
    const platform::Quaternion rotation = spawner.Rotation() * platform::Quaternion::AngleAxis(turn, platform::Vector3::Up());
    if (!characters.empty() && characters[index]) platform::Instantiate(*characters[index], position, rotation);
    // The integer draw leaves out 4. It is made even when nothing was copied, so a missing
    // template costs a full wait and not a retry every frame.
    randomTime = static_cast<float>(random.Range(1, 4));
    timeCounter = 0;
}
