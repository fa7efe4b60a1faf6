// Drawn fields count every assignment that changes their value, whichever way it is written,
// and no other: the render walk trusts its ready draws while the count stands still.
#include "platform/core/DrawnField.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace platform;

namespace {

// The starting values matter to the cases below: "FlagSetAgain" relies on true,
// "LayerCopiedUnchanged" on 0 and "EmptyTargetCleared" on an empty target.
struct Fields {
    DrawnField<bool> flag = true;
    DrawnField<int> layer = 0;
    DrawnRef<SceneObject> target;
};

struct Assignment {
    const char* name;
    std::function<void(Fields&, SceneObject&)> assign;
    bool counted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Assignment& c, std::ostream* out) { *out << c.name; }

class DrawnFieldAssignments : public ::testing::TestWithParam<Assignment> {};

TEST_P(DrawnFieldAssignments, AreCountedWhenTheyChangeTheValue) {
    Fields fields;
    SceneObject object("Target");
    // Read after the fields and the object are built, so that whatever their construction adds to
    // the count is left out.
    const uint32_t before = DrawChanges::Count();
    GetParam().assign(fields, object);
    // Only whether the count moved is compared, not by how much, so an assignment may count more
    // than once.
    EXPECT_EQ(DrawChanges::Count() != before, GetParam().counted);
}

// Each name becomes the suffix of a test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawnFieldAssignments,
    ::testing::Values(
        Assignment{"FlagCleared", [](Fields& f, SceneObject&) { f.flag = false; }, true},
        Assignment{"FlagSetAgain", [](Fields& f, SceneObject&) { f.flag = true; }, false},
        Assignment{"LayerCopiedFromAnother", [](Fields& f, SceneObject&) { f.layer = DrawnField<int>(5); }, true},
        Assignment{"LayerCopiedUnchanged", [](Fields& f, SceneObject&) { f.layer = DrawnField<int>(0); }, false},
        Assignment{"TargetSet", [](Fields& f, SceneObject& o) { f.target = &o; }, true},
        Assignment{"TargetCopiedFromARef", [](Fields& f, SceneObject& o) { f.target = Ref<SceneObject>(&o); }, true},
        Assignment{"TargetCopiedFromAnother",
                   [](Fields& f, SceneObject& o) {
                       DrawnRef<SceneObject> other(&o);
                       f.target = other;
                   },
                   true},
        Assignment{"EmptyTargetCleared", [](Fields& f, SceneObject&) { f.target = nullptr; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawnRefReset, CountsOnlyWhenItHeldATarget) {
    SceneObject object("Target");
    DrawnRef<SceneObject> target(&object);
    uint32_t before = DrawChanges::Count();
    target.Reset();
    EXPECT_NE(DrawChanges::Count(), before);
    EXPECT_EQ(target.Get(), nullptr);
    // Read afresh because the first Reset() moved the count; the second finds the target already
    // empty and must leave it alone.
    before = DrawChanges::Count();
    target.Reset();
    EXPECT_EQ(DrawChanges::Count(), before);
}

} // namespace
