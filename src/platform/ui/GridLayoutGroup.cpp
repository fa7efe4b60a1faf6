/*
 * Measures a grid of equal cells and places the active children in it. MinSize and PreferredSize
 * only count children and return a size, while SetLayout gathers them, settles the cells per row
 * and column, finds the corner of the first cell and writes each child's anchors, size and
 * position. Both paths pick children through IsLaidOut, so the measured and the placed grid hold
 * the same ones.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(GridLayoutGroup)

const std::vector<EnumName>* EnumNames<GridAxis>::Get() {
    static const std::vector<EnumName> names{{"Horizontal", static_cast<int>(GridAxis::Horizontal)},
                                             {"Vertical", static_cast<int>(GridAxis::Vertical)}};
    return &names;
}

const std::vector<EnumName>* EnumNames<GridConstraint>::Get() {
    static const std::vector<EnumName> names{{"Flexible", static_cast<int>(GridConstraint::Flexible)},
                                             {"FixedColumnCount", static_cast<int>(GridConstraint::FixedColumnCount)},
                                             {"FixedRowCount", static_cast<int>(GridConstraint::FixedRowCount)}};
    return &names;
}

namespace {

// Rounds up so that a part-filled line counts as a line: 7 children at 3 per line give (7 + 2) / 3
// = 3.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : 0; }

// The length of `cells` cells of `cell` with `gap` between them; 0 for no cells.
float Span(int cells, float cell, float gap) { return cells > 0 ? cells * cell + (cells - 1) * gap : 0; }

} // namespace

void GridLayoutGroup::Padding::Fields(FieldVisitor& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
}

void GridLayoutGroup::Fields(FieldVisitor& f) {
    f("padding", padding);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("startAxis", startAxis);
    f("childAlignment", childAlignment);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

// At least 1, because the result is used as a divisor and as the number of cells in a line.
int GridLayoutGroup::FixedCount() const { return std::max(1, constraintCount); }

// Gathered into a list kept from pass to pass: the layout runs twice every frame.
const std::vector<RectTransform*>& GridLayoutGroup::LaidOutChildren() const {
    // The returned reference is to this shared list, so the next call replaces its contents; use
    // it before gathering again.
    laidOut.clear();
    for (const auto& child : GetSceneObject().Children()) {
        if (IsLaidOut(*child)) laidOut.push_back(child->GetComponent<RectTransform>());
    }
    return laidOut;
}

// Looks at the child's own active flag, not at its parents', so a grid under an inactive object
// still measures its full content.
bool GridLayoutGroup::IsLaidOut(const SceneObject& child) { return child.ActiveSelf() && child.GetComponent<RectTransform>(); }

int GridLayoutGroup::Count() const {
    const auto& children = GetSceneObject().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), [](const auto& child) { return IsLaidOut(*child); }));
}

int GridLayoutGroup::ColumnsThatFit(float width) const {
    // n columns need n cells but only n - 1 gaps, so one extra gap is added before dividing by
    // cell plus gap. With cells of 100, gaps of 10 and no padding, a width of 320 gives 330.001 /
    // 110, so 3 columns. The 0.001 keeps an exact fit from losing a column to float rounding.
    const float free = width - padding.left - padding.right + spacing.x + 0.001f;
    return std::max(1, Mathf::FloorToInt(free / (cellSize.x + spacing.x)));
}

int GridLayoutGroup::RowsThatFit(float height) const {
    const float free = height - padding.top - padding.bottom + spacing.y + 0.001f;
    return std::max(1, Mathf::FloorToInt(free / (cellSize.y + spacing.y)));
}

// Columns a measurement assumes: a Flexible grid needs one at least and prefers a square.
int GridLayoutGroup::Columns(bool preferred, int count) const {
    switch (constraint) {
    case GridConstraint::FixedColumnCount: return FixedCount();
    case GridConstraint::FixedRowCount: return CeilDiv(count, FixedCount());
    case GridConstraint::Flexible: break;
    }
    // The square root rounded up gives the near-square: 7 children prefer 3 columns.
    return preferred ? Mathf::CeilToInt(std::sqrt(static_cast<float>(count))) : 1;
}

float GridLayoutGroup::HeightFor(float width, int count) const {
    // Starting from FixedCount covers FixedRowCount, whose height includes every fixed row even
    // when the children do not fill them. The other two constraints replace it: 5 children in 3
    // columns take 2 rows, so cells of 100 with gaps of 10 are 210 high before padding.
    int rows = FixedCount();
    if (constraint == GridConstraint::FixedColumnCount) rows = CeilDiv(count, FixedCount());
    if (constraint == GridConstraint::Flexible) rows = CeilDiv(count, ColumnsThatFit(width));
    return padding.top + padding.bottom + Span(rows, cellSize.y, spacing.y);
}

// The width passed in affects only the height, and only for a Flexible grid; the returned width
// comes from the child count. A caller fitting both axes must therefore settle the width before
// asking for the height.
Vector2 GridLayoutGroup::MinSize(float width) const {
    const int count = Count();
    return {padding.left + padding.right + Span(Columns(false, count), cellSize.x, spacing.x), HeightFor(width, count)};
}

Vector2 GridLayoutGroup::PreferredSize(float width) const {
    const int count = Count();
    return {padding.left + padding.right + Span(Columns(true, count), cellSize.x, spacing.x), HeightFor(width, count)};
}

// Cells per row and per column that hold `count` children in a rectangle of `size`.
GridLayoutGroup::Cells GridLayoutGroup::CellCounts(Vector2 size, int count) const {
    Cells cells{ColumnsThatFit(size.x), RowsThatFit(size.y)};
    if (constraint == GridConstraint::FixedColumnCount) cells = {FixedCount(), CeilDiv(count, FixedCount())};
    if (constraint == GridConstraint::FixedRowCount) cells = {CeilDiv(count, FixedCount()), FixedCount()};
    // Neither count may drop below 1, as one of them becomes the divisor perLine.
    return {std::max(cells.x, 1), std::max(cells.y, 1)};
}

void GridLayoutGroup::SetLayout(Rect rect) const { LayoutChildren(rect, LaidOutChildren()); }

void GridLayoutGroup::LayoutChildren(Rect rect, const std::vector<RectTransform*>& children) const {
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const Cells cells = CellCounts(rect.size(), count);
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = rowsFirst ? cells.x : cells.y;
    const Vector2 start = FirstCellCorner(rect, cells, count);
    for (int i = 0; i < count; ++i) {
        // The remainder runs along the line and the quotient picks the line. With 3 per line,
        // child 5 goes to column 2, row 1 when rows fill first, and to column 1, row 2 when
        // columns do.
        const int column = rowsFirst ? i % perLine : i / perLine;
        const int row = rowsFirst ? i / perLine : i % perLine;
        PlaceInCell(*children[i], {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)});
    }
}

// The first cell's upper-left corner, measured right and down from the rectangle's upper-left.
Vector2 GridLayoutGroup::FirstCellCorner(Rect rect, Cells cells, int count) const {
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = rowsFirst ? cells.x : cells.y;
    // Only occupied cells are aligned, not all that would fit: 2 children in a row with room for 5
    // are centred as a block of 2.
    const int usedX = rowsFirst ? std::min(cells.x, count) : std::min(cells.x, CeilDiv(count, perLine));
    const int usedY = rowsFirst ? std::min(cells.y, CeilDiv(count, perLine)) : std::min(cells.y, count);
    const float freeX = rect.width - padding.left - padding.right - Span(usedX, cellSize.x, spacing.x);
    const float freeY = rect.height - padding.top - padding.bottom - Span(usedY, cellSize.y, spacing.y);
    const Vector2 align = AlignmentFraction(childAlignment);
    return {padding.left + freeX * align.x, padding.top + freeY * align.y};
}

void GridLayoutGroup::PlaceInCell(RectTransform& child, Vector2 fromCorner) const {
    // With both anchors on the parent's upper-left corner they span nothing, so sizeDelta is the
    // whole size and anchoredPosition is measured from that corner.
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(cellSize);
    const Vector2 pivot = child.Pivot();
    // The position is that of the pivot, and y is negated because the offset runs down while
    // canvas y runs up. A 100x100 cell at (110, 0) with a centred pivot lands at (160, -50).
    child.SetAnchoredPosition({fromCorner.x + cellSize.x * pivot.x, -(fromCorner.y + cellSize.y * (1 - pivot.y))});
}

} // namespace platform
