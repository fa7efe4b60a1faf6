#pragma once
// The rectangle of a UI element, laid out against its parent rectangle. The anchors mark where
// in the parent the element hangs (0..1 of the parent's size), the pivot is the point of the
// element that sits at anchoredPosition, and sizeDelta is the size beyond what the anchors span.
// The offsets are the element's lower-left and upper-right corners relative to the anchors.
//
// Rectangles are in canvas units (pixels at a canvas scale factor of 1), y up, and computed on
// each call from the parent chain up to the canvas, whose root fills the canvas. An object
// without a RectTransform under a canvas takes its parent's rectangle. The transform's local
// position (x, y, canvas units) moves the element and its children away from where its anchors
// put it, so a tween of the local position moves UI as it moves anything else; the layout
// groups and fitters work on the anchored rectangles and leave it alone. Its local scale scales
// the element and its children about its pivot; a turn about the screen axis only turns how the
// element is drawn.
//
//   Rect r = rect->CanvasRect();   // canvas units, for layout
//   Rect s = rect->ScreenRect();   // screen pixels, bottom-left origin, for hit tests and drawing
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiSpace.h"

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

    // The rectangle inside a parent rectangle, both in the parent's canvas units.
    Rect Layout(Rect parentRect) const;
    // This element's placement inside its parent's placement (adds its local scale about the pivot).
    UiPlacement PlaceIn(const UiPlacement& parent) const;

    Rect CanvasRect() const;   // canvas units; (0, 0, size) relative to nothing when under no canvas
    Rect ScreenRect() const;   // screen pixels, bottom-left origin
    Vector2 Size() const { return CanvasRect().size(); }  // canvas units
    // Changes sizeDelta so that the rectangle has this size (canvas units) with the current anchors.
    void SetSize(Vector2 size);

    // The placement of any object: a root canvas's full rectangle, an element's own rectangle, or,
    // for an object without a RectTransform, its parent's.
    static UiPlacement Place(const SceneObject& object);

    void Fields(FieldVisitor& f) override;

private:
    void SetCorners(Vector2 min, Vector2 max);
    Rect ParentRect() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
};

} // namespace platform
