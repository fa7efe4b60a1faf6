/*
 * Works out which root canvases are drawn, in what order, and how their canvas units map to screen
 * pixels. DrawingCamera is the pivot: when it gives nullptr the canvas is treated as an overlay in
 * sorting, area and visibility alike. PixelRect feeds ScaleFactor, and both feed RootRect and
 * RootPlacement. These values are worked out on each call, so a camera switched off mid-game takes
 * effect at the next one.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/core/VectorSteps.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Canvas)

const std::vector<EnumName>* EnumNames<RenderMode>::Get() {
    static const std::vector<EnumName> names{{"ScreenSpaceOverlay", static_cast<int>(RenderMode::ScreenSpaceOverlay)},
                                             {"ScreenSpaceCamera", static_cast<int>(RenderMode::ScreenSpaceCamera)}};
    return &names;
}

namespace {

// Camera canvases sort among themselves by camera depth, sorting order and distance; overlays by
// sorting order; all camera canvases come before the overlays.
bool DrawsBefore(const Canvas* a, const Canvas* b) {
    const Camera* ca = a->DrawingCamera();
    const Camera* cb = b->DrawingCamera();
    if ((ca == nullptr) != (cb == nullptr)) return ca != nullptr;
    if (ca && ca->depth != cb->depth) return ca->depth < cb->depth;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // Two overlays with equal sortingOrder compare as equal, since planeDistance counts only with
    // a camera.
    return ca && a->planeDistance > b->planeDistance;
}

} // namespace

void Canvas::Fields(FieldVisitor& f) {
    f("renderMode", renderMode);
    f("worldCamera", worldCamera);
    f("planeDistance", planeDistance);
    f("sortingOrder", sortingOrder);
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* up = GetSceneObject().Parent(); up; up = up->Parent()) {
        // An inactive canvas higher up counts too, so hiding the outer one does not turn a nested
        // canvas into a root.
        if (up->GetComponent<Canvas>()) return false;
    }
    return true;
}

Camera* Canvas::DrawingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* camera = worldCamera.Get();
    return camera && camera->GetSceneObject().IsLive() && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Rect Canvas::PixelRect() const {
    if (const Camera* camera = DrawingCamera()) return camera->PixelRect();
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(PixelRect().size()) : 1.0f;
}

Rect Canvas::RootRect() const {
    // Dividing by the scale keeps the rectangle in canvas units: 1600x1200 pixels at a factor of 2
    // give 800x600.
    const Vector2 size = PixelRect().size() / ScaleFactor();
    return {0, 0, size.x, size.y};
}

UiPlacement Canvas::RootPlacement() const {
    const float scale = ScaleFactor();
    return {RootRect(), {{scale, scale}, PixelRect().position()}};
}

bool Canvas::IsDrawn() const {
    const SceneObject& object = GetSceneObject();
    if (!object.IsLive() || !object.ActiveInHierarchy() || !IsRootCanvas()) return false;
    const Camera* camera = DrawingCamera();
    return !camera || camera->Sees(object.layer);
}

void Canvas::CollectInDrawOrder(std::vector<Canvas*>& out) {
    // Emptied first, so a caller can pass the same vector again and again.
    out.clear();
    for (Canvas* canvas : InstanceList<Canvas>::All()) {
        if (canvas->IsDrawn()) out.push_back(canvas);
    }
    InsertionSort(out, DrawsBefore);
}

Canvas* Canvas::RootCanvasOf(const SceneObject& object) {
    // The walk goes on to the top and overwrites earlier finds, so the outermost canvas wins over
    // nested ones.
    Canvas* found = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (auto* canvas = at->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

} // namespace platform
