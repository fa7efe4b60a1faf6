#pragma once
// The rectangle of a UI element, laid out against its parent rectangle. The anchors mark where
// in the parent the element hangs (0..1 of the parent's size), the pivot is the point of the
// element that sits at anchoredPosition, and sizeDelta is the size beyond what the anchors span.
// The offsets are the element's lower-left and upper-right corners relative to the anchors.
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

class RectTransform final : public Component {
    LIFESPAN_TYPE(RectTransform)
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }

    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    // Each moves one corner and keeps the other where it is.
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    void Fields(FieldVisitor& f) override;

private:
    void SetCorners(Vector2 min, Vector2 max);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

} // namespace platform
