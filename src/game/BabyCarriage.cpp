/*
 * Keeps the carriage under the baby and squashes its model when the baby is placed in it. Update
 * follows the player's pivot each frame, while the wobble runs as a separate routine on the
 * model's scale, so the two do not disturb each other.
 */
#include "game/BabyCarriage.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "toolkit/AnimationHelper.h"

LIFESPAN_REGISTER_COMPONENT(BabyCarriage)

void BabyCarriage::Fields(platform::FieldVisitor& f) {
    f("babyTransform", babyTransform);
    f("wobbleCurve", wobbleCurve);
    f("collider", collider);
    f("babyCarriageModel", babyCarriageModel);
}

// Slides sideways under the steered baby, before and after the launch.
void BabyCarriage::Update() {
    GameController* hub = GameController::Instance();
    const Player* baby = hub ? hub->player.Get() : nullptr;
    const platform::SceneObject* pivot = baby ? baby->pivot.Get() : nullptr;
    if (!pivot) return;
    const platform::Vector3 p = GetTransform().Position();
    // Only x is taken from the pivot; the carriage keeps its own height and depth.
    GetTransform().SetPosition({pivot->GetTransform().Position().x, p.y, p.z});
}

void BabyCarriage::PlaceInCarriage() {
    if (collider) collider->SetEnabled(false);
    StartRoutine(WobbleCr());
}

platform::Routine BabyCarriage::WobbleCr() {
    platform::Transform& model = babyCarriageModel->GetTransform();
    const platform::Vector3 s = model.LocalScale();
    // The target is relative to the current scale: {1, 1, 1} aims at {1.4, 0.8, 1.4}, wider and
    // flatter.
    co_await AnimationHelper::AnimateLocalScale(0.5f, &model, s, {1.4f * s.x, 0.8f * s.y, 1.4f * s.z}, wobbleCurve);
}
