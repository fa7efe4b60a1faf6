#include "platform/ui/ScreenFollower.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(ScreenFollower)

void ScreenFollower::Fields(FieldVisitor& f) {
    f("target", target);
    f("offset", offset);
    f("maxDistance", maxDistance);
    f("shown", shown);
    f("keepInside", keepInside);
}

void ScreenFollower::Update() {
    const Camera* camera = Camera::Main();
    // Each reference is looked up once: every follower runs every frame, most of them out of sight.
    const Transform* followed = target.Get();
    if (!camera || !followed) return;
    const Vector3 point = followed->Position() + offset;
    // The distance along the view decides visibility, so a far follower costs no projection.
    const float distance = camera->DepthOf(point);
    const bool visible = followed->GetSceneObject().ActiveInHierarchy() && distance > camera->nearClipPlane && distance < maxDistance;
    if (SceneObject* shownObject = shown.Get()) shownObject->SetActive(visible);
    if (!visible) return;
    // Looked up only for a shown label: the walk up to the canvas costs more than the test above.
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::RootCanvasOf(GetSceneObject());
    if (!rect || !canvas) return;
    const Vector3 screen = camera->WorldToScreenPoint(point);
    const Rect pixels = canvas->PixelRect();
    const float scale = canvas->ScaleFactor();
    const Vector2 position{(screen.x - pixels.x) / scale, (screen.y - pixels.y) / scale};
    rect->SetAnchoredPosition(keepInside ? KeptInside(position, *rect, pixels.size() / scale) : position);
}

Vector2 ScreenFollower::KeptInside(Vector2 position, const RectTransform& rect, Vector2 canvasSize) const {
    const Vector2 size = rect.SizeDelta(), pivot = rect.Pivot();
    const float x = std::clamp(position.x, size.x * pivot.x, std::max(size.x * pivot.x, canvasSize.x - size.x * (1 - pivot.x)));
    const float y = std::clamp(position.y, size.y * pivot.y, std::max(size.y * pivot.y, canvasSize.y - size.y * (1 - pivot.y)));
    return {x, y};
}

} // namespace platform
