#pragma once
// Lays the active children of its object out in a grid of equal cells, filled from the upper-left
// corner along startAxis, during the UI layout pass (each frame before hits are tested, and
// before drawing). Each laid-out child is anchored at the parent's upper-left corner and sized to
// cellSize; the block of used cells is placed in the free space by childAlignment.
//
// The constraint fixes the number of columns or rows; Flexible fits as many columns as the width
// allows. A ContentSizeFitter on the same object measures the grid through MinSize and
// PreferredSize.
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/InstanceList.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace platform {

class RectTransform;

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <>
struct EnumNames<GridAxis> {
    static const std::vector<EnumName>* Get();
};
template <>
struct EnumNames<GridConstraint> {
    static const std::vector<EnumName>* Get();
};

class GridLayoutGroup final : public Behaviour {
    LIFESPAN_TYPE(GridLayoutGroup)
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;  // canvas units
        void Fields(FieldVisitor& f);
    };

    Padding padding;
    Vector2 cellSize{100, 100};  // canvas units
    Vector2 spacing;             // canvas units between cells
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;     // columns or rows for the fixed constraints; at least 1 is used

    // Content sizes in canvas units; the height depends on the width for a Flexible grid.
    Vector2 MinSize(float width) const;
    Vector2 PreferredSize(float width) const;
    // Places the active children inside `rect`, the object's own rectangle in canvas units.
    void SetLayout(Rect rect) const;

    void Fields(FieldVisitor& f) override;

private:
    struct Cells {
        int x = 1, y = 1;
    };
    void LayoutChildren(Rect rect, const std::vector<RectTransform*>& children) const;
    Vector2 FirstCellCorner(Rect rect, Cells cells, int count) const;
    void PlaceInCell(RectTransform& child, Vector2 fromCorner) const;
    const std::vector<RectTransform*>& LaidOutChildren() const;
    static bool IsLaidOut(const SceneObject& child);
    int ColumnsThatFit(float width) const;
    int RowsThatFit(float height) const;
    int Columns(bool preferred, int count) const;
    float HeightFor(float width, int count) const;
    Cells CellCounts(Vector2 size, int count) const;
    int Count() const;
    int FixedCount() const;
    InstanceList<GridLayoutGroup>::Entry listed{this};  // so the layout pass finds the branches it lays out
    mutable std::vector<RectTransform*> laidOut;        // what LaidOutChildren gathered last
};

} // namespace platform
