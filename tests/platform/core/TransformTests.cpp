/*
 * Checks that a Transform's world position, rotation, matrix and basis norm always match the local
 * values they come from, through moves, reparenting and hiding. World values are kept after a
 * read, so many tests read first, change something above the transform and read again: a stale
 * value would show at the second read. Euler angles get the same treatment, as they are converted
 * only when needed. Where the kept result must equal a fresh calculation, the tests compare with
 * equality and not within a tolerance. A Runtime is created before the scene objects in each test.
 */
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

#include "support/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <string_view>

using namespace platform;

namespace {

// The norm the transform keeps, worked out afresh from the matrix.
float BasisNormOf(const Matrix4x4& m) {
    // Root of the summed squares of the three basis columns, leaving out the translation; an
    // unscaled matrix gives the root of 3. Callers compare the result with EXPECT_EQ, so the order
    // of the additions matters: floats summed in another order can differ in the last bit.
    float squares = 0;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) squares += m(row, column) * m(row, column);
    }
    return std::sqrt(squares);
}

class Hierarchy : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the runtime is there before the
    // two objects are created.
    Runtime runtime;
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child").GetTransform();
    void SetUp() override {
        parent.SetLocalPosition({10, 0, 0});
        // A quarter turn about y takes forward (0, 0, 1) to (1, 0, 0). With the scale of 2, the
        // child's local (0, 0, 1) lands at (10, 0, 0) + 2 * (1, 0, 0) = (12, 0, 0) once it is
        // parented with its local values kept.
        parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({0, 0, 1});
    }
};

TEST_F(Hierarchy, WorldValuesComposeThroughTheParent) {
    child.SetParent(&parent, false);
    EXPECT_NEAR3(child.Position(), {12, 0, 0}, 1e-4f);  // forward of a parent turned right, scaled by 2
    EXPECT_NEAR3(child.Forward(), {1, 0, 0}, 1e-4f);
    EXPECT_NEAR3(child.LossyScale(), {2, 2, 2}, 1e-4f);
    EXPECT_NEAR3(parent.InverseTransformPoint(child.Position()), child.LocalPosition(), 1e-4f);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    // With true the world pose stays and the local values are worked out anew: a world scale of 1
    // under a parent scaled by 2 becomes 0.5.
    child.SetParent(&parent, true);
    EXPECT_NEAR3(child.Position(), {0, 0, 1}, 1e-4f);
    EXPECT_NEAR3(child.LocalScale(), {0.5f, 0.5f, 0.5f}, 1e-4f);
    EXPECT_NEAR3(child.Forward(), {0, 0, 1}, 1e-4f);
    // With false the local numbers stay, so at the root they become the world ones.
    child.SetParent(nullptr, false);
    EXPECT_NEAR3(child.Position(), child.LocalPosition(), 1e-4f);
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(runtime.ActiveScene().Roots().size(), 2u);
}

TEST_F(Hierarchy, SettingWorldValuesStoresTheMatchingLocalOnes) {
    child.SetParent(&parent, false);
    child.SetPosition({10, 5, 4});
    EXPECT_NEAR3(child.Position(), {10, 5, 4}, 1e-4f);
    child.SetRotation(Quaternion::Identity());
    EXPECT_NEAR3(child.Forward(), {0, 0, 1}, 1e-4f);
    // To face straight ahead under a parent turned by 90 degrees, the child must turn by -90,
    // which reads back as 270.
    EXPECT_NEAR3(child.LocalEulerAngles(), {0, 270, 0}, 1e-4f);
}

TEST_F(Hierarchy, MovingUnderAHiddenParentHidesTheChild) {
    parent.GetSceneObject().SetActive(false);
    child.SetParent(&parent);
    EXPECT_FALSE(child.GetSceneObject().ActiveInHierarchy());
    // Hiding a parent leaves the child's own flag alone; only the combined state changes.
    EXPECT_TRUE(child.GetSceneObject().ActiveSelf());
    EXPECT_EQ(&parent.GetChild(0), &child);
}

// A chain parent → child → grandchild, with flags switched and the chain taken apart and put
// back: every object is active in the hierarchy exactly when it and all above it are.
TEST_F(Hierarchy, EveryObjectIsActiveInTheHierarchyExactlyWhenItAndAllAboveItAre) {
    Transform& grandchild = SceneObject::Create("grandchild").GetTransform();
    grandchild.SetParent(&child);
    child.SetParent(&parent);
    SceneObject* chain[] = {&parent.GetSceneObject(), &child.GetSceneObject(), &grandchild.GetSceneObject()};
    // Walks from the given level downwards and carries along whether everything so far was active.
    // A top of 1 leaves out the parent, for when the child has been detached and the parent no
    // longer counts.
    auto expectConsistent = [&](const std::string& step, size_t top = 0) {
        bool above = true;
        for (SceneObject* object : std::span(chain).subspan(top)) {
            above = above && object->ActiveSelf();
            EXPECT_EQ(object->ActiveInHierarchy(), above) << step << ": " << object->name;
        }
    };
    // The order covers the awkward cases: {1, true} comes while the parent is hidden, so the child
    // must stay inactive, and {0, true} comes while the grandchild's own flag is off, so showing
    // the parent must not show the grandchild.
    const std::pair<int, bool> switches[] = {{1, false}, {0, false}, {1, true}, {2, false}, {0, true}, {2, true}, {0, false}, {0, true}};
    for (const auto& [index, active] : switches) {
        chain[index]->SetActive(active);
        expectConsistent(chain[index]->name + (active ? " shown" : " hidden"));
    }
    parent.GetSceneObject().SetActive(false);
    child.SetParent(nullptr);
    expectConsistent("child taken out of the hidden parent", 1);
    // No flag in this chain was touched by the detaching, yet the grandchild two levels down must
    // become active, and inactive again when the child goes back.
    EXPECT_TRUE(grandchild.GetSceneObject().ActiveInHierarchy());
    child.SetParent(&parent);
    expectConsistent("child put back under the hidden parent");
    EXPECT_FALSE(grandchild.GetSceneObject().ActiveInHierarchy());
}


TEST(RootTransform, KeepsTheMatrixOfItsCurrentValuesThroughMovesTurnsAndReparenting) {
    Runtime runtime;
    Transform& walker = SceneObject::Create("walker").GetTransform();
    Transform& stand = SceneObject::Create("stand").GetTransform();
    stand.SetLocalPosition({0, 2, 0});
    stand.SetLocalScale({3, 3, 3});
    walker.SetLocalRotation(Quaternion::Euler(0, 37, 0));
    walker.SetLocalScale({1, 2, 1});
    // At the root, local and world values are the same, so the matrix, position and norm are
    // compared by equality with ones built straight from the local values.
    const auto expectTrs = [&](const char* after) {
        EXPECT_EQ(walker.LocalToWorldMatrix(), Matrix4x4::TRS(walker.LocalPosition(), walker.LocalRotation(), walker.LocalScale()))
            << after;
        EXPECT_EQ(walker.Position(), walker.LocalPosition()) << after;
        EXPECT_EQ(walker.WorldBasisNorm(), BasisNormOf(walker.LocalToWorldMatrix())) << after;
    };
    expectTrs("first read");
    // Each pass changes only the position after the matrix was read, so turn and scale must
    // survive in the kept matrix.
    for (int step = 1; step <= 3; ++step) {
        walker.SetLocalPosition({0.1f * step, 0, 2.2f * step});
        expectTrs("a step");
    }
    walker.SetLocalEulerAngles({0, 80, 0});
    expectTrs("a turn");
    walker.SetLocalScale({2, 2, 2});
    expectTrs("a stretch");
    walker.SetParent(&stand, false);
    // The stand is not turned, so the world position is the local one times 3 plus its own offset:
    // (0.3, 0, 6.6) from the last step gives (0.9, 2, 19.8).
    EXPECT_TRUE(test::Near(walker.Position(), walker.LocalPosition() * 3 + Vector3{0, 2, 0}, 1e-4f));
    walker.SetParent(nullptr, false);
    // The matrix was last read under the stand; nothing of the stand's scale or height may remain
    // in it.
    walker.SetLocalPosition({4, 0, 4});
    expectTrs("back at the root");
}

// A field visitor that writes one field of type T, as the loader and the inspector do, or reads
// it, as the inspector does.
template <class T, FieldKind KIND>
class FieldAccess final : public FieldVisitor {
public:
    FieldAccess(const char* fieldName, T fieldValue, bool writes = true) : name(fieldName), value(fieldValue), writing(writes) {}
    void Visit(const char* field, void* target, const FieldType& type) override {
        // The target is an untyped pointer, so the kind must match before it is cast to T; fields
        // with another name or kind are passed over untouched.
        if (type.kind != KIND || std::string_view(field) != name) return;
        if (writing) {
            *static_cast<T*>(target) = value;
        } else {
            value = *static_cast<T*>(target);
        }
    }
    T Value() const { return value; }

private:
    // Only a view of the caller's text, which must outlive the visitor; the tests pass string
    // literals.
    std::string_view name;
    T value;
    bool writing;
};
using VectorWriter = FieldAccess<Vector3, FieldKind::Vector3>;
using RotationAccess = FieldAccess<Quaternion, FieldKind::Quaternion>;

// One way of reading a rotation, paired with a check that it equals the result of converting the
// angles at once.
struct RotationRead {
    const char* what;
    bool (*sameAsAtOnce)(Transform& part, const Transform& parent, Vector3 degrees);
};

// Euler angles are converted only when the rotation is read; whichever read comes first must see
// the bits that converting at once gives.
TEST(EulerAngles, ReadBackAsTheRotationTheyConvertToWhicheverReadComesFirst) {
    const RotationRead reads[] = {
        {"the local rotation",
         [](Transform& part, const Transform&, Vector3 degrees) { return Quaternion::Identical(part.LocalRotation(), Quaternion::Euler(degrees)); }},
        {"the local Euler angles",
         [](Transform& part, const Transform&, Vector3 degrees) { return part.LocalEulerAngles() == Quaternion::Euler(degrees).EulerAngles(); }},
        {"the world rotation",
         [](Transform& part, const Transform& parent, Vector3 degrees) {
             // The parent's rotation stands on the left and the product is normalised, as the
             // comparison is of identical values and not of nearly equal ones.
             return Quaternion::Identical(part.Rotation(), (parent.Rotation() * Quaternion::Euler(degrees)).Normalized());
         }},
        {"the world matrix",
         [](Transform& part, const Transform& parent, Vector3 degrees) {
             return part.LocalToWorldMatrix() == parent.LocalToWorldMatrix() * Matrix4x4::TRS(part.LocalPosition(), Quaternion::Euler(degrees), part.LocalScale());
         }},
        {"the field visitor",
         [](Transform& part, const Transform&, Vector3 degrees) {
             // The false makes this visitor read: Visit copies the field into it, and Value hands
             // the copy out.
             RotationAccess reader("rotation", {}, false);
             part.Fields(reader);
             return Quaternion::Identical(reader.Value(), Quaternion::Euler(degrees));
         }},
    };
    Runtime runtime;
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& part = SceneObject::Create("part").GetTransform();
    part.SetParent(&parent, false);
    parent.SetLocalEulerAngles({0, 37, 0});
    part.SetLocalPosition({0, 1, 0});
    for (const RotationRead& read : reads) {
        for (Vector3 degrees : {Vector3{30, 0, -8}, Vector3{-25, 0, 0}, Vector3{10, 200, -30}, Vector3{0, 0, 0}}) {
            // Setting the angles again before each check makes the read under test the first one
            // after the change. A single set for the whole table would let an earlier read do the
            // conversion for the later ones.
            part.SetLocalEulerAngles(degrees);
            EXPECT_TRUE(read.sameAsAtOnce(part, parent, degrees)) << read.what << " after (" << degrees.x << ", " << degrees.y << ", " << degrees.z << ")";
        }
    }
}

// A move of the root reaches every level of a long chain, whichever levels were read since the
// last move (the marking walks the levels in steps of two).
TEST(DeepChain, EveryLevelFollowsTheRootWhicheverLevelsWereRead) {
    Runtime runtime;
    std::vector<Transform*> chain;
    for (int level = 0; level < 6; ++level) {
        chain.push_back(&SceneObject::Create("level" + std::to_string(level)).GetTransform());
        if (level > 0) chain[level]->SetParent(chain[level - 1], false);
        // Each level sits 1 above its parent, so level n is at height n + 1 and shares the root's
        // x.
        chain[level]->SetLocalPosition({0, 1, 0});
    }
    // The choice of levels puts the border between fresh and stale at odd and even depths: after
    // reading level 2, levels 0 to 2 are fresh and 3 to 5 are stale when the second move comes.
    for (size_t read : {5u, 2u, 3u, 0u, 4u}) {
        chain[0]->SetLocalPosition({chain[0]->LocalPosition().x + 0.5f, 1, 0});  // every level stale
        (void)chain[read]->Position();  // fresh down to this level only
        // The root moves by 0.5 twice in each pass, so x is 1 after the first pass and 5 after the
        // last.
        const float x = chain[0]->LocalPosition().x + 0.5f;
        chain[0]->SetLocalPosition({x, 1, 0});
        for (size_t level = 0; level < chain.size(); ++level) {
            EXPECT_TRUE(test::Near(chain[level]->Position(), {x, level + 1.0f, 0})) << "level " << level << " after reading " << read;
        }
    }
}

// Holds references, so it has to be bound when it is created and the objects belong to the scene,
// not to it.
struct Chain {
    Transform& top;
    Transform& middle;
    Transform& bottom;
};

// One change to the chain and where the bottom must be afterwards. The text also becomes the
// test's name, so it may hold only letters, digits and underscores. A plain function pointer is
// enough because the lambdas capture nothing.
struct WorldChange {
    const char* what;
    void (*apply)(Chain&);
    Vector3 bottomAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorldChange; without it a failing case would be printed as raw bytes.
void PrintTo(const WorldChange& change, std::ostream* out) { *out << change.what; }

// Reading a transform between two moves above it refreshes it, and the second move must reach it.
void MoveTopTwiceReadingBetween(Chain& c, const Transform& read) {
    c.top.SetLocalPosition({5, 0, 0});
    (void)read.Position();
    // Must reach the bottom even when only the middle was read in between, which leaves the bottom
    // stale and the middle fresh.
    c.top.SetLocalPosition({7, 0, 0});
}

class KeptWorldValues : public ::testing::TestWithParam<WorldChange> {
protected:
    Runtime runtime;
    Chain chain{SceneObject::Create("top").GetTransform(), SceneObject::Create("middle").GetTransform(),
                SceneObject::Create("bottom").GetTransform()};
    void SetUp() override {
        chain.middle.SetParent(&chain.top, false);
        chain.bottom.SetParent(&chain.middle, false);
        // Nothing is turned or scaled at the start, so the offsets simply add up: the bottom is at
        // (1, 0, 0) + (0, 0, 2) + (1, 0, 0) = (2, 0, 2).
        chain.top.SetLocalPosition({1, 0, 0});
        chain.middle.SetLocalPosition({0, 0, 2});
        chain.bottom.SetLocalPosition({1, 0, 0});
    }
};

TEST_P(KeptWorldValues, FollowEveryChangeAboveThemAfterTheyWereRead) {
    // These checks also make the transforms work out their world values, so that the change below
    // meets values already kept. Dropping them would leave most cases with nothing stale to find.
    ASSERT_TRUE(test::Near(chain.bottom.Position(), {2, 0, 2}));
    ASSERT_TRUE(test::Near(chain.bottom.InverseTransformPoint({2, 0, 2}), Vector3::Zero()));
    ASSERT_FLOAT_EQ(chain.bottom.WorldBasisNorm(), std::sqrt(3.0f));
    GetParam().apply(chain);
    EXPECT_TRUE(test::Near(chain.bottom.Position(), GetParam().bottomAfter, 1e-4f));
    // Position, matrix, inverse and norm are asked for separately, since one of them could be
    // renewed while another still holds its old value.
    EXPECT_TRUE(test::Near(chain.bottom.LocalToWorldMatrix().MultiplyPoint3x4(Vector3::Zero()), GetParam().bottomAfter, 1e-4f));
    EXPECT_TRUE(test::Near(chain.bottom.InverseTransformPoint(GetParam().bottomAfter), Vector3::Zero(), 1e-4f));
    EXPECT_EQ(chain.bottom.WorldBasisNorm(), BasisNormOf(chain.bottom.LocalToWorldMatrix()));
}

// The expected places follow from the start pose. When the middle turns by 90 degrees, the
// bottom's offset (1, 0, 0) becomes (0, 0, -1), which gives (1, 0, 1); when it grows by 3, the
// offset becomes (3, 0, 0), which gives (4, 0, 2).
INSTANTIATE_TEST_SUITE_P(
    Transforms, KeptWorldValues,
    ::testing::Values(
        WorldChange{"TopMoves", [](Chain& c) { c.top.SetLocalPosition({5, 0, 0}); }, {6, 0, 2}},
        WorldChange{"TopIsPlacedInTheWorld", [](Chain& c) { c.top.SetPosition({0, 3, 0}); }, {1, 3, 2}},
        WorldChange{"MiddleTurns", [](Chain& c) { c.middle.SetLocalEulerAngles({0, 90, 0}); }, {1, 0, 1}},
        WorldChange{"MiddleGrows", [](Chain& c) { c.middle.SetLocalScale({3, 3, 3}); }, {4, 0, 2}},
        WorldChange{"AFieldVisitorMovesTheMiddle",
                    [](Chain& c) {
                        VectorWriter writer("position", {0, 0, 7});
                        // The visitor writes through a pointer to the field and calls no setter,
                        // yet the bottom must still follow.
                        c.middle.Fields(writer);
                    },
                    {2, 0, 7}},
        WorldChange{"BottomGoesToTheRoot", [](Chain& c) { c.bottom.SetParent(nullptr, false); }, {1, 0, 0}},
        WorldChange{"BottomGoesUnderTheTop", [](Chain& c) { c.bottom.SetParent(&c.top, false); }, {2, 0, 0}},
        WorldChange{"TopMovesAgainAfterTheBottomWasRead", [](Chain& c) { MoveTopTwiceReadingBetween(c, c.bottom); }, {8, 0, 2}},
        WorldChange{"TopMovesAgainAfterOnlyTheMiddleWasRead", [](Chain& c) { MoveTopTwiceReadingBetween(c, c.middle); }, {8, 0, 2}},
        WorldChange{"MiddleTurnsTheSameWayTwice",
                    [](Chain& c) {
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                        (void)c.bottom.Position();
                        // Setting the same angles again replaces the turn and does not add to it,
                        // so the bottom stays at (1, 0, 1).
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                    },
                    {1, 0, 1}},
        WorldChange{"MiddleTurnsIsSetStraightAndTurnsTheSameWayAgain",
                    [](Chain& c) {
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                        // Changes the rotation by another way than the angles, so the same angles
                        // set next are a real change and must not be skipped as already set.
                        c.middle.SetLocalRotation(Quaternion::Identity());
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                    },
                    {1, 0, 1}},
        WorldChange{"MiddleTurnsIsSetStraightByAFieldVisitorAndTurnsTheSameWayAgain",
                    [](Chain& c) {
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                        RotationAccess writer("rotation", Quaternion::Identity());
                        // As in the case above, but the rotation is set straight through the field
                        // pointer, with no setter to notice it.
                        c.middle.Fields(writer);
                        c.middle.SetLocalEulerAngles({0, 90, 0});
                    },
                    {1, 0, 1}},
        WorldChange{"MiddleMovesBackAndForth",
                    [](Chain& c) {
                        c.middle.SetLocalPosition({0, 0, 9});
                        // Back to the start before anything is read, so the bottom must be at its
                        // first place again.
                        c.middle.SetLocalPosition({0, 0, 2});
                    },
                    {2, 0, 2}}),
    [](const ::testing::TestParamInfo<WorldChange>& info) { return std::string(info.param.what); });

} // namespace
