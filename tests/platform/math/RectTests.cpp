/*
 * Pins down the edge rules of Rect, which is given by its minimum corner and its size. Minimum
 * edges belong to it and maximum edges do not, so a point on the border of two rectangles laid
 * side by side is in just one of them. Rectangles that share only an edge do not overlap.
 */
#include <gtest/gtest.h>

#include "platform/math/Rect.h"

namespace platform {
namespace {

TEST(Rect, ContainsIncludesMinimumEdgesAndExcludesMaximumEdges) {
    // The last two numbers are sizes, so the maximum edges lie at x 40 and y 60.
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{10, 20}, true},     {{25, 40}, true},     {{39.99f, 59.99f}, true}, {{40, 30}, false},
        {{20, 60}, false},    {{40, 60}, false},    {{9.99f, 30}, false},     {{20, 19.99f}, false},
        {{10, 59.99f}, true}, {{39.99f, 20}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(Rect, DerivedEdgesAndMinMaxConstruction) {
    const Rect r = Rect::MinMaxRect(-2, 1, 6, 5);
    // The width is 6 - -2 = 8 and the height 5 - 1 = 4, which puts the center at (-2 + 4, 1 + 2).
    EXPECT_EQ(r, (Rect{-2, 1, 8, 4}));
    EXPECT_EQ(r.xMin(), -2);
    EXPECT_EQ(r.yMin(), 1);
    EXPECT_EQ(r.xMax(), 6);
    EXPECT_EQ(r.yMax(), 5);
    EXPECT_EQ(r.center(), (Vector2{2, 3}));
    EXPECT_EQ(r.size(), (Vector2{8, 4}));
    EXPECT_EQ(r.position(), (Vector2{-2, 1}));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    const Case cases[] = {
        {{5, 5, 10, 10}, true},  {{2, 2, 1, 1}, true},       {{-5, -5, 20, 20}, true},
        {{10, 0, 5, 5}, false},  {{0, 10, 5, 5}, false},     {{-5, 0, 5, 5}, false},
        {{20, 20, 1, 1}, false}, {{9.5f, 9.5f, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
        // The answer must not depend on which of the two is asked.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other.x << ", " << c.other.y;
    }
}

}  // namespace
}  // namespace platform
