// Grid layouts place their active children, and content-size fitters measure them, as a dropdown
// of a few options needs: one column hanging from the top, sized to its content in the first
// frame, and left alone once the fitter is off.
#include "platform/core/Behaviour.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;
using ui_test::RectNear;

// Shared scene for the grid tests: a 400 x 600 container under a canvas, with a grid whose numbers
// all differ, so that mixing up two sides of the padding or two axes changes a result. Each test
// sets its own constraint, as the fixture leaves that at its default.
class GridTest : public ::testing::Test {
protected:
    // These initialisers use `ui` and then `canvas`, so they rely on the members being declared in
    // the order ui, canvas, container.
    GridTest() : canvas(ui.Canvas("Canvas")), container(ui.Element(canvas, "Container", ui_test::At({100, 100, 400, 600}))) {
        grid = container.AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 80};
        grid->spacing = {10, 10};
        grid->padding = {10, 30, 20, 40};
    }

    // The options start as 5 x 5 squares at the origin, so a 200 x 80 rectangle in a test can only
    // have come from the grid. Calls add to the children already there, and the names start again
    // from Option0 each time.
    std::vector<RectTransform*> AddOptions(int count) {
        std::vector<RectTransform*> options;
        for (int i = 0; i < count; ++i) {
            SceneObject& option = ui.Element(container, "Option" + std::to_string(i), ui_test::At({0, 0, 5, 5}));
            options.push_back(option.GetComponent<RectTransform>());
        }
        return options;
    }

    ui_test::UiWorld ui;
    SceneObject& canvas;
    SceneObject& container;
    GridLayoutGroup* grid = nullptr;
};

// One measurement. The constraint count is 0 in the flexible cases, where the number of columns
// comes from the width instead.
struct MeasureCase {
    const char* name;
    GridConstraint constraint;
    int constraintCount;
    int children;
    float width;  // the container's width when measuring
    Vector2 min, preferred;
};

// Each size is cells plus the gaps between them plus padding. Two columns of three children make
// two rows: 2 x 200 + 10 + 40 = 450 across and 2 x 80 + 10 + 60 = 230 down. A flexible grid has a
// minimum width of one column but prefers more, three for five children: 3 x 200 + 20 + 40 = 660.
// Its height follows the columns that fit the given width: at 450 two fit, so five children need
// three rows, 320. An empty grid keeps the width of its fixed column and only the padding in
// height.
TEST_F(GridTest, MinAndPreferredSizesFollowTheConstraint) {
    // Cells 200 x 80, spacing 10, padding 10 + 30 across and 20 + 40 down.
    const MeasureCase cases[] = {
        {"one column of three", GridConstraint::FixedColumnCount, 1, 3, 400, {240, 320}, {240, 320}},
        {"two columns of three", GridConstraint::FixedColumnCount, 2, 3, 400, {450, 230}, {450, 230}},
        {"two rows of five", GridConstraint::FixedRowCount, 2, 5, 400, {660, 230}, {660, 230}},
        {"flexible, two fit across", GridConstraint::Flexible, 0, 5, 450, {240, 320}, {660, 320}},
        {"flexible, one fits across", GridConstraint::Flexible, 0, 4, 300, {240, 410}, {450, 410}},
        {"empty", GridConstraint::FixedColumnCount, 1, 0, 400, {240, 60}, {240, 60}},
    };
    for (const MeasureCase& c : cases) {
        // The container is reused, so the options of earlier cases are switched off; inactive
        // children do not count towards the size.
        for (const auto& child : container.Children()) child->SetActive(false);
        AddOptions(c.children);
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraintCount;
        EXPECT_EQ(grid->MinSize(c.width), c.min) << c.name;
        EXPECT_EQ(grid->PreferredSize(c.width), c.preferred) << c.name;
    }
}

TEST_F(GridTest, ChildrenFillCellsFromTheUpperLeftAlongTheStartAxis) {
    std::vector<RectTransform*> options = AddOptions(3);
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    // Calling SetLayout directly places the children without running a frame. Layout must then be
    // asked with the same area, since it resolves against the rectangle it is given.
    grid->SetLayout({0, 0, 400, 600});
    // Rows first: 0 and 1 side by side at the top, 2 below 0.
    EXPECT_TRUE(RectNear(options[0]->Layout({0, 0, 400, 600}), {10, 500, 200, 80}));
    EXPECT_TRUE(RectNear(options[1]->Layout({0, 0, 400, 600}), {220, 500, 200, 80}));
    EXPECT_TRUE(RectNear(options[2]->Layout({0, 0, 400, 600}), {10, 410, 200, 80}));
    // The column count stays 2, so three children still take two rows; only the order in which the
    // cells are filled changes.
    grid->startAxis = GridAxis::Vertical;
    grid->SetLayout({0, 0, 400, 600});
    // Columns first: 0 and 1 stacked in the first column, 2 at the top of the second.
    EXPECT_TRUE(RectNear(options[1]->Layout({0, 0, 400, 600}), {10, 410, 200, 80}));
    EXPECT_TRUE(RectNear(options[2]->Layout({0, 0, 400, 600}), {220, 500, 200, 80}));
}

// The free space is shared out around the block of used cells, not around each cell. For
// MiddleRight, x is 10 + 360 - 200 = 170. The block's bottom is 40 + (540 - 170) / 2 = 225, and
// the first cell sits one step of 90 above it, at 315.
TEST_F(GridTest, AlignmentPlacesTheUsedCellsInTheFreeSpace) {
    std::vector<RectTransform*> options = AddOptions(2);
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    const Rect area{0, 0, 400, 600};  // free space inside the padding: 360 x 540, used 200 x 170
    const struct {
        TextAnchor anchor;
        Vector2 firstCorner;  // lower-left of the first cell
    } cases[] = {{TextAnchor::UpperLeft, {10, 500}}, {TextAnchor::UpperCenter, {90, 500}},
                 {TextAnchor::MiddleRight, {170, 315}}, {TextAnchor::LowerCenter, {90, 130}}};
    for (const auto& c : cases) {
        grid->childAlignment = c.anchor;
        grid->SetLayout(area);
        EXPECT_EQ(options[0]->Layout(area).position(), c.firstCorner) << static_cast<int>(c.anchor);
        // The second cell lies one cell height plus one gap, 80 + 10, below the first, whatever
        // the alignment.
        EXPECT_EQ(options[1]->Layout(area).position(), (c.firstCorner - Vector2{0, 90})) << static_cast<int>(c.anchor);
    }
}

// Reads the container's size at the end of its first frame, as a dropdown measures its open size.
class EndOfFrameMeasure final : public Behaviour {
    LIFESPAN_TYPE(EndOfFrameMeasure)
public:
    Vector2 measured;
    void Start() override { StartRoutine(Measure()); }
    // Waiting for the end of the frame lets that frame's layout run before the size is read, so
    // `measured` holds the fitted size and not the one the container was created with.
    Routine Measure() {
        co_await Wait::EndOfFrame();
        measured = GetComponent<RectTransform>()->Size();
    }
};
LIFESPAN_REGISTER_COMPONENT(EndOfFrameMeasure)

TEST_F(GridTest, AFitterSizesTheContainerToItsContentEachFrameUntilSwitchedOff) {
    // Three options are added, but with the middle one off the grid has two rows: 2 x 80 + 10 + 60
    // = 230 high and 200 + 40 = 240 wide.
    std::vector<RectTransform*> options = AddOptions(3);
    options[1]->GetSceneObject().SetActive(false);  // inactive children take no cell
    auto* rect = container.GetComponent<RectTransform>();
    // With the pivot on the top edge, a change of height moves only the bottom edge, so the list
    // hangs down from its anchor.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = container.AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::MinSize;
    fitter->verticalFit = FitMode::PreferredSize;
    auto* measure = container.AddComponent<EndOfFrameMeasure>();

    // One step has to be enough: the fitter must have sized the container before the routine
    // measures it in the same frame.
    ui.Step();
    EXPECT_EQ(measure->measured, (Vector2{240, 230}));
    // The last option takes the second cell, right after the first, because the inactive one
    // between them leaves no gap. Its bottom is the top padding of 20 and two rows with their gap,
    // 170, below the container's top.
    EXPECT_TRUE(RectNear(options[2]->ScreenRect(), {rect->ScreenRect().x + 10, rect->ScreenRect().yMax() - 20 - 170, 200, 80}));

    // Switching the option back on adds a row of 90 at the next step, taking the height from 230
    // to 320.
    options[1]->GetSceneObject().SetActive(true);
    ui.Step();
    EXPECT_EQ(rect->Size(), (Vector2{240, 320}));
    fitter->SetEnabled(false);
    // A height of 0 is one the fitter would never leave here, so its survival through a frame
    // shows that nothing resized the container.
    rect->SetSize({240, 0});
    ui.Step();
    EXPECT_EQ(rect->Size(), (Vector2{240, 0}));
}

// The grid sits two levels below the canvas, and the expected place is taken from the inner
// element's own screen rectangle, so it holds wherever the parents put it.
TEST_F(GridTest, EachFrameLaysOutGridsDeepInTheTreeWhereTheirParentsPutThemAndOnlyEnabledOnes) {
    SceneObject& panel = ui.Element(canvas, "Panel", ui_test::At({50, 50, 600, 800}));
    SceneObject& inner = ui.Element(panel, "Inner", ui_test::At({20, 20, 400, 600}));
    auto* innerGrid = inner.AddComponent<GridLayoutGroup>();
    innerGrid->cellSize = {200, 80};
    innerGrid->padding = {10, 30, 20, 40};
    auto* option = ui.Element(inner, "Option", ui_test::At({0, 0, 5, 5})).GetComponent<RectTransform>();
    SceneObject& off = ui.Element(panel, "Off", ui_test::At({0, 0, 300, 300}));
    // The grid is switched off before the first frame, so it has no chance to place its child even
    // once.
    off.AddComponent<GridLayoutGroup>()->SetEnabled(false);
    auto* leftAlone = ui.Element(off, "LeftAlone", ui_test::At({1, 2, 5, 5})).GetComponent<RectTransform>();

    ui.Step();
    const Rect innerRect = inner.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(RectNear(option->ScreenRect(), {innerRect.x + 10, innerRect.yMax() - 20 - 80, 200, 80}));
    EXPECT_EQ(leftAlone->Size(), (Vector2{5, 5})) << "a disabled grid places nothing";
}

} // namespace
