// A shown text is built again only when its key changes or its label was written by anything else
// since: a setter, a field copy, or another shown text.
#include "platform/data/Instantiate.h"
#include "platform/ui/ShownText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// References to two live labels, so that a case can disturb the one under test or an unrelated
// one.
struct Labels {
    TextLabel& shown;
    TextLabel& other;
};

// What happens between two Show calls with the same key, and whether the second call must build
// again. Plain function pointers suffice because the lambdas capture nothing.
struct BetweenCase {
    const char* what;
    void (*happen)(Labels&);
    bool writtenAgain;
};

// Writing the same text also counts as a write, so comparing the label's text with the last one
// shown would not pass.
const BetweenCase BETWEEN_CASES[] = {
    {"nothing", [](Labels&) {}, false},
    {"a setter wrote another text", [](Labels& l) { l.shown.SetText("something else"); }, true},
    {"a setter wrote the same text", [](Labels& l) { l.shown.SetText("12"); }, true},
    {"a field copy wrote it", [](Labels& l) { CopyFields(l.shown, l.other); }, true},
    {"only another label changed", [](Labels& l) { l.other.SetText("elsewhere"); }, false},
};

TEST(ShownText, BuildsTheTextAgainOnlyWhenItsLabelWasWrittenByAnythingElse) {
    for (const BetweenCase& c : BETWEEN_CASES) {
        testing_support::TestWorld world;
        Labels labels{*SceneObject::Create("Shown").AddComponent<TextLabel>(),
                      *SceneObject::Create("Other").AddComponent<TextLabel>()};
        labels.other.SetText("from the other label");
        ShownText shown;
        int builds = 0;
        // Counting inside the builder reveals a rebuild that leaves the same text behind.
        const auto build = [&builds] {
            ++builds;
            return std::string("12");
        };
        shown.Show(labels.shown, 12, build);
        c.happen(labels);
        // The key is still 12, so a second build can only be due to what happened to the label.
        shown.Show(labels.shown, 12, build);
        EXPECT_EQ(builds, c.writtenAgain ? 2 : 1) << c.what;
        EXPECT_EQ(labels.shown.Text(), "12") << c.what;
    }
}

TEST(ShownText, ANewKeyOrAnotherLabelIsWrittenAtOnce) {
    testing_support::TestWorld world;
    TextLabel& first = *SceneObject::Create("First").AddComponent<TextLabel>();
    TextLabel& second = *SceneObject::Create("Second").AddComponent<TextLabel>();
    ShownText shown;
    shown.Show(first, 1, [] { return std::string("one"); });
    shown.Show(first, 2, [] { return std::string("two"); });
    EXPECT_EQ(first.Text(), "two");
    // The key equals the last one shown, so the change of label alone has to force the write.
    shown.Show(second, 2, [] { return std::string("two"); });
    EXPECT_EQ(second.Text(), "two") << "the same key on a label this writer never wrote";
}

} // namespace
