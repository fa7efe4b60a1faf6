#pragma once
// Keeps a UI element over a point of the 3D world, as seen by the main camera: a label that
// travels with an object in the scene. The element's anchors should be at the canvas's
// bottom-left (0, 0); it is hidden while the point is behind the camera or farther than
// `maxDistance`, and while the target itself is hidden. With `keepInside` the element slides
// along the canvas's edges rather than leave it, so a label near the border is never cut.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class RectTransform;

class ScreenFollower final : public Behaviour {
    LIFESPAN_TYPE(ScreenFollower)
public:
    Ref<Transform> target;
    Vector3 offset;           // world units added to the target's position
    float maxDistance = 400;  // world units from the camera
    Ref<SceneObject> shown;   // what to hide when the point is out of sight; usually a child
    bool keepInside = false;  // keep the whole element (its sizeDelta about its pivot) on the canvas

    void Fields(FieldVisitor& f) override;
    void Update() override;

private:
    Vector2 KeptInside(Vector2 position, const RectTransform& rect, Vector2 canvasSize) const;
};

} // namespace platform
