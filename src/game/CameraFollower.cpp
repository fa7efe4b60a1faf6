/*
 * Moves the camera rig and fits the camera to tall screens. Awake records the camera's authored
 * position and offsets it once for the aspect ratio. Later ReparentAndFollow starts a routine that
 * attaches the rig to a new parent and eases its local position and rotation side by side.
 */
#include "game/CameraFollower.h"

#include "modules/recording/ResolutionController.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render/Screen.h"
#include "toolkit/AnimationHelper.h"

using platform::Vector3;

LIFESPAN_REGISTER_COMPONENT(CameraFollower)

void CameraFollower::Fields(platform::FieldVisitor& f) { f("camera", camera); }

void CameraFollower::Awake() {
    if (!camera) return;
    cameraStartPosition = camera->GetTransform().LocalPosition();
    AdjustCameraToRatio();
}

void CameraFollower::AdjustCameraToRatio() {
    auto* resolution = KorvelModules::RecordingTools::ResolutionController::Instance();
    // Without a controller the adjustment still runs; a resolution type other than standard skips
    // it.
    if (resolution && resolution->ResolutionType() != KorvelModules::RecordingTools::ResolutionType::standard) return;
    const float screen = static_cast<float>(platform::Screen::Width()) / static_cast<float>(platform::Screen::Height());
    // At 1080 x 2400 the ratio is 0.45, so a is 1.25 and the camera moves back 5 * 0.25 = 1.25
    // units.
    const float a = 0.5625f / screen;
    if (a < 1) return;
    camera->GetTransform().SetLocalPosition(cameraStartPosition + Vector3{0, 0, -1} * 5 * (a - 1));
}

void CameraFollower::ReparentAndFollow(float duration, platform::SceneObject* newParentObject, platform::Transform* targetTransform) {
    StartRoutine(FollowObject(duration, newParentObject, targetTransform));
}

platform::Routine CameraFollower::FollowObject(float duration, platform::Ref<platform::SceneObject> newParentObject,
                                               platform::Ref<platform::Transform> targetTransform) {
    if (!newParentObject || !targetTransform) co_return;
    platform::Transform& rig = GetTransform();
    rig.SetParent(&newParentObject->GetTransform(), true);
    std::vector<platform::Routine> moves;
    // Start values are read after the reparenting, so they are in the new parent's space. The
    // target's local pose is used unconverted and must be meant for that space too.
    moves.push_back(AnimationHelper::AnimateLocalPosition(duration, &rig, rig.LocalPosition(), targetTransform->LocalPosition(),
                                                          platform::Curve::EaseInOut()));
    moves.push_back(AnimationHelper::AnimateLocalRotation(duration, &rig, rig.LocalRotation(), targetTransform->LocalRotation(),
                                                          platform::Curve::EaseInOut()));
    co_await AnimationHelper::AnimateParallel(this, std::move(moves));
}
