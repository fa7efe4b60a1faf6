#include <gtest/gtest.h>

#include "platform/math/InlineCurve.h"

#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

// A bumpy curve of `count` keys, each with its own value and slopes, so that a key dropped,
// repeated or taken out of order shows in the samples.
Curve Bumpy(int count) {
    std::vector<Keyframe> keys;
    for (int i = 0; i < count; ++i) {
        const float f = static_cast<float>(i);
        keys.push_back({f / 4, (i % 2 ? 1.5f : -0.5f) + f, 0.3f * f, -0.2f * f});
    }
    return Curve(std::move(keys));
}

// Both sides of the in-place limit: the empty line, a constant, the game's two- and three-key
// curves, a full buffer and longer curves.
TEST(InlineCurve, EvaluatesAsTheCurveItCopiesWhateverItsLength) {
    for (int count : {0, 1, 2, 3, 4, 5, 9}) {
        const Curve curve = Bumpy(count);
        const InlineCurve copy(curve);
        EXPECT_EQ(copy.Keys().size(), curve.keys.size()) << count << " keys";
        for (float t = -0.5f; t <= 2.5f; t += 0.0625f) {
            EXPECT_FLOAT_EQ(copy.Evaluate(t), curve.Evaluate(t)) << count << " keys, t = " << t;
        }
    }
}

TEST(InlineCurve, MadeEmptyIsTheStraightLine) {
    const InlineCurve line;
    EXPECT_TRUE(line.Keys().empty());
    EXPECT_FLOAT_EQ(line.Evaluate(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(line.Evaluate(-2), -2);
}

// Copied and moved, short and long: each copy keeps its own keys, not those of the one it
// came from (a pointer into the other's buffer would follow it).
TEST(InlineCurve, CopiesAndMovesKeepTheirOwnKeys) {
    for (int count : {3, 7}) {
        const Curve curve = Bumpy(count);
        auto original = std::make_unique<InlineCurve>(curve);
        const InlineCurve copied = *original;
        InlineCurve moved = std::move(*original);
        original.reset();
        for (float t : {0.1f, 0.4f, 1.2f}) {
            EXPECT_FLOAT_EQ(copied.Evaluate(t), curve.Evaluate(t)) << count << " keys";
            EXPECT_FLOAT_EQ(moved.Evaluate(t), curve.Evaluate(t)) << count << " keys";
        }
    }
}

} // namespace
} // namespace platform
