#pragma once
// The camera rig. It glides, in a fixed time with an eased curve, into a pose given relative to
// the object it follows, and then rides along as that object's child. On screens taller than
// 9:16 it pulls the camera back when it is created.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

class CameraFollower final : public platform::Behaviour {
    LIFESPAN_TYPE(CameraFollower)
public:
    platform::Ref<platform::Camera> camera;
    platform::Vector3 cameraStartPosition;

    void AdjustCameraToRatio();
    void ReparentAndFollow(float duration, platform::SceneObject* newParentObject, platform::Transform* targetTransform);

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;

private:
    platform::Routine FollowObject(float duration, platform::Ref<platform::SceneObject> newParentObject,
                                   platform::Ref<platform::Transform> targetTransform);
};
