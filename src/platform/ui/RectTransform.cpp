/*
 * Turns anchors, pivot, anchoredPosition and sizeDelta into rectangles. Place recurses up the
 * parents to a root canvas, and PlaceIn then applies each element on the way back down, with
 * Layout giving the anchored rectangle. No result is kept, so each query repeats the walk and sees
 * changes made just before it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/ui/Canvas.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(RectTransform)

namespace {
Vector2 Scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

void RectTransform::Fields(FieldVisitor& f) {
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("anchoredPosition", anchoredPosition);
    f("sizeDelta", sizeDelta);
}

Vector2 RectTransform::OffsetMin() const { return anchoredPosition - Scaled(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Scaled(sizeDelta, Vector2::One() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) { SetCorners(value, OffsetMax()); }

void RectTransform::SetOffsetMax(Vector2 value) { SetCorners(OffsetMin(), value); }

void RectTransform::SetCorners(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    // Needs the new sizeDelta. With min (10, 10), max (110, 60) and a centred pivot, sizeDelta is
    // (100, 50) and anchoredPosition (60, 35).
    anchoredPosition = min + Scaled(sizeDelta, pivot);
}

Rect RectTransform::Layout(Rect parentRect) const {
    const Vector2 origin = parentRect.position(), size = parentRect.size();
    const Vector2 min = origin + Scaled(size, anchorMin) + OffsetMin();
    const Vector2 max = origin + Scaled(size, anchorMax) + OffsetMax();
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const Vector3 moved = GetTransform().LocalPosition();
    Rect rect = Layout(parent.rect);
    rect.x += moved.x;
    rect.y += moved.y;
    // Taken after the local position is added, so the element scales about where its pivot now is,
    // not where the anchors put it.
    const Vector2 pivotPoint = rect.position() + Scaled(rect.size(), pivot);
    const Vector3 scale = GetTransform().LocalScale();
    return {rect, parent.space.ScaledAbout(pivotPoint, {scale.x, scale.y})};
}

UiPlacement RectTransform::Place(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->RootPlacement();
    const UiPlacement parent = object.Parent() ? Place(*object.Parent()) : UiPlacement{};
    const auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect->PlaceIn(parent) : parent;
}

Rect RectTransform::CanvasRect() const { return Place(GetSceneObject()).rect; }

Rect RectTransform::ScreenRect() const { return Place(GetSceneObject()).ScreenRect(); }

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? Place(*parent).rect : Rect{};
}

void RectTransform::SetSize(Vector2 size) {
    // Anchors at 0 and 1 in a parent 400 wide already span 400, so a width of 300 needs a
    // sizeDelta of -100; with equal anchors sizeDelta is the size itself.
    const Vector2 spanned = Scaled(ParentRect().size(), anchorMax - anchorMin);
    sizeDelta = size - spanned;
}

} // namespace platform
