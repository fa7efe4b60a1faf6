#include "platform/ui/RectTransform.h"

#include "platform/data/Field.h"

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
    anchoredPosition = min + Scaled(sizeDelta, pivot);
}

} // namespace platform
