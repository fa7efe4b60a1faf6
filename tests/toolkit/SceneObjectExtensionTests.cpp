/*
 * Checks the chaining helpers that place, scale, turn and reparent scene objects, along with the
 * direction and pointer-ray helpers. The placement tests share a child under a moved, turned and
 * doubled parent, so a helper that confuses local with world values gives a visibly different
 * result. Many checks run from tables: each row applies one helper to a known starting state and
 * compares the whole vector, which also reveals components that should have stayed as they were.
 * The camera test uses a full test world because it needs scripted pointer input and frames.
 */
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "support/TestSupport.h"
#include "toolkit/CustomCameraExtensions.h"
#include "toolkit/CustomSceneObjectExtensions.h"
#include "toolkit/CustomTransformExtensions.h"

#include <gtest/gtest.h>

using namespace platform;
namespace ext = CustomSceneObjectExtensions;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Measures the angle between the two rotations instead of comparing components, because q and -q
// describe the same rotation.
void ExpectSameRotation(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f) << what;
}

// An object whose local and world values differ: under a parent that is moved, turned and scaled.
class Placement : public ::testing::Test {
protected:
    // The child is parented first and then given a world position, from which its local one
    // follows: (5, 6, 7) in the world is (-3.5, 3, -2.5) under this parent. The scale is set as a
    // local value, so the parent's doubling is not part of (2, 3, 4).
    Placement() {
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.GetTransform().SetLocalScale({2, 2, 2});
        child.GetTransform().SetParent(&parent.GetTransform(), false);
        child.GetTransform().SetPosition({5, 6, 7});
        child.GetTransform().SetLocalScale({2, 3, 4});
    }
    Vector3 World() const { return child.GetTransform().Position(); }
    Vector3 Scale() const { return child.GetTransform().LocalScale(); }

    // Declared before the two references, so the runtime exists when their objects are created.
    Runtime runtime;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child");
};

TEST_F(Placement, PositionSettersWriteTheNamedWorldComponentsAndKeepTheRest) {
    struct Case {
        const char* name;
        // A plain function pointer is enough since the lambdas in the table capture nothing. They
        // wrap the helpers so that each row can fix its own arguments and overload, and they name
        // the reference return type because the chaining check compares addresses.
        SceneObject& (*apply)(SceneObject&);
        Vector3 expected;
    };
    const Case cases[] = {
        {"Position(x, y, z)", [](SceneObject& o) -> SceneObject& { return ext::Position(o, 1, 2, 3); }, {1, 2, 3}},
        {"Position(v)", [](SceneObject& o) -> SceneObject& { return ext::Position(o, Vector3{1, 2, 3}); }, {1, 2, 3}},
        {"PositionX", [](SceneObject& o) -> SceneObject& { return ext::PositionX(o, 1); }, {1, 6, 7}},
        {"PositionY", [](SceneObject& o) -> SceneObject& { return ext::PositionY(o, 1); }, {5, 1, 7}},
        {"PositionZ", [](SceneObject& o) -> SceneObject& { return ext::PositionZ(o, 1); }, {5, 6, 1}},
        {"PositionXY", [](SceneObject& o) -> SceneObject& { return ext::PositionXY(o, 1, 2); }, {1, 2, 7}},
        {"PositionXZ", [](SceneObject& o) -> SceneObject& { return ext::PositionXZ(o, 1, 2); }, {1, 6, 2}},
        {"PositionYZ", [](SceneObject& o) -> SceneObject& { return ext::PositionYZ(o, 1, 2); }, {5, 1, 2}},
    };
    for (const Case& c : cases) {
        // Reset for each row, as the previous one has moved the child. The start values 5, 6, 7
        // never coincide with the written 1, 2, 3, so a component written by mistake shows:
        // PositionXZ(1, 2) must give (1, 6, 2), with the second argument in z.
        child.GetTransform().SetPosition({5, 6, 7});
        EXPECT_EQ(&c.apply(child), &child) << c.name << " returns the object for chaining";
        ExpectNear(World(), c.expected, c.name);
    }
}

TEST_F(Placement, ScaleSettersWriteTheNamedLocalComponentsAndKeepTheRest) {
    struct Case {
        const char* name;
        SceneObject& (*apply)(SceneObject&);
        Vector3 expected;
    };
    // The expected values are local: a helper that set the world scale would leave about half of
    // them under the doubled parent. In Scale(all) a single float fills all three components.
    const Case cases[] = {
        {"Scale(x, y, z)", [](SceneObject& o) -> SceneObject& { return ext::Scale(o, 7, 8, 9); }, {7, 8, 9}},
        {"Scale(v)", [](SceneObject& o) -> SceneObject& { return ext::Scale(o, Vector3{7, 8, 9}); }, {7, 8, 9}},
        {"Scale(all)", [](SceneObject& o) -> SceneObject& { return ext::Scale(o, 7.0f); }, {7, 7, 7}},
        {"ScaleX", [](SceneObject& o) -> SceneObject& { return ext::ScaleX(o, 7); }, {7, 3, 4}},
        {"ScaleY", [](SceneObject& o) -> SceneObject& { return ext::ScaleY(o, 7); }, {2, 7, 4}},
        {"ScaleZ", [](SceneObject& o) -> SceneObject& { return ext::ScaleZ(o, 7); }, {2, 3, 7}},
        {"ScaleXY", [](SceneObject& o) -> SceneObject& { return ext::ScaleXY(o, 7, 8); }, {7, 8, 4}},
        {"ScaleXZ", [](SceneObject& o) -> SceneObject& { return ext::ScaleXZ(o, 7, 8); }, {7, 3, 8}},
        {"ScaleYZ", [](SceneObject& o) -> SceneObject& { return ext::ScaleYZ(o, 7, 8); }, {2, 7, 8}},
    };
    for (const Case& c : cases) {
        child.GetTransform().SetLocalScale({2, 3, 4});
        EXPECT_EQ(&c.apply(child), &child) << c.name;
        ExpectNear(Scale(), c.expected, c.name);
    }
}

TEST_F(Placement, RotationAndEulerSetTheWorldRotation) {
    ext::Rotation(child, Quaternion::Euler(10, 20, 30));
    ExpectSameRotation(child.GetTransform().Rotation(), Quaternion::Euler(10, 20, 30), "Rotation");
    EXPECT_EQ(&ext::Euler(child, {0, 45, 0}), &child);
    ExpectSameRotation(child.GetTransform().Rotation(), Quaternion::Euler(0, 45, 0), "Euler");
    // The world rotation is 45 degrees about y and the parent's is 90, which leaves 45 - 90 = -45
    // for the local one.
    ExpectSameRotation(child.GetTransform().LocalRotation(), Quaternion::Euler(0, -45, 0), "local = parent's inverse times world");
}

// The three reparenting forms, moving an object from the root under a parent that is moved,
// turned 90 degrees about y and doubled in size.
TEST_F(Placement, ReparentingKeepsWhatEachFormAsksFor) {
    const Vector3 oldPosition{1, 2, 3};
    const Quaternion oldRotation = Quaternion::Euler(0, 30, 0);
    const Quaternion parentRotation = Quaternion::Euler(0, 90, 0);
    // Keeping only the local values puts (1, 2, 3) at parent + rotate90((2, 4, 6)) = (16, 4, -2).
    const Vector3 movedWithParent{16, 4, -2};
    struct Case {
        const char* name;
        SceneObject& (*apply)(SceneObject&, Transform*);
        Vector3 position;
        Quaternion rotation;
        Vector3 localScale;
    };
    // The form without flags keeps the world size too, so the local scale halves to 0.5 under the
    // doubled parent. With one flag the local scale stays 1, and the flag decides position and
    // rotation together. With three flags the first governs position and the second rotation, as
    // the last two rows show by setting them opposite ways. Where the rotation is kept as a local
    // value, the world result is 90 + 30 = 120 degrees about y.
    const Case cases[] = {
        {"Parent(p)", [](SceneObject& o, Transform* p) -> SceneObject& { return ext::Parent(o, p); },
         oldPosition, oldRotation, {0.5f, 0.5f, 0.5f}},
        {"Parent(p, true)", [](SceneObject& o, Transform* p) -> SceneObject& { return ext::Parent(o, p, true); },
         oldPosition, oldRotation, {1, 1, 1}},
        {"Parent(p, false)", [](SceneObject& o, Transform* p) -> SceneObject& { return ext::Parent(o, p, false); },
         movedWithParent, parentRotation * oldRotation, {1, 1, 1}},
        {"Parent(p, true, false, false)",
         [](SceneObject& o, Transform* p) -> SceneObject& { return ext::Parent(o, p, true, false, false); },
         oldPosition, parentRotation * oldRotation, {1, 1, 1}},
        {"Parent(p, false, true, false)",
         [](SceneObject& o, Transform* p) -> SceneObject& { return ext::Parent(o, p, false, true, false); },
         movedWithParent, oldRotation, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Each row gets a new object at the root, where local and world values are the same, so
        // the old pose can be set locally and no earlier reparenting carries over.
        SceneObject& mover = SceneObject::Create(c.name);
        mover.GetTransform().SetLocalPosition(oldPosition);
        mover.GetTransform().SetLocalRotation(oldRotation);
        EXPECT_EQ(&c.apply(mover, &parent.GetTransform()), &mover) << c.name;
        EXPECT_EQ(mover.Parent(), &parent) << c.name;
        ExpectNear(mover.GetTransform().Position(), c.position, std::string(c.name) + " position");
        ExpectSameRotation(mover.GetTransform().Rotation(), c.rotation, std::string(c.name) + " rotation");
        ExpectNear(mover.GetTransform().LocalScale(), c.localScale, std::string(c.name) + " local scale");
    }
}

// Null is a valid parent and means the root. The form without flags keeps the world pose, so the
// child stays at (5, 6, 7) although its local position was different.
TEST_F(Placement, ANullParentMovesTheObjectToTheRoot) {
    ext::Parent(child, nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(World(), {5, 6, 7}, "world position kept");
}

TEST_F(Placement, DirectionToIsTheWorldDifference) {
    namespace tx = CustomTransformExtensions;
    SceneObject& target = SceneObject::Create("Target");
    target.GetTransform().SetPosition({8, 10, 7});
    // Target minus origin, with its length kept: (8 - 5, 10 - 6, 7 - 7) = (3, 4, 0) has length 5,
    // where a unit vector would be (0.6, 0.8, 0).
    ExpectNear(tx::DirectionTo(child.GetTransform(), target.GetTransform()), {3, 4, 0}, "to a transform");
    ExpectNear(tx::DirectionTo(child.GetTransform(), Vector3{5, 6, 17}), {0, 0, 10}, "to a point, not normalised");
}

TEST(CameraExtensions, RayToMouseGoesThroughThePointer) {
    testing_support::TestWorld world;
    SceneObject& holder = SceneObject::Create("Camera");
    holder.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    const Camera& camera = *holder.AddComponent<Camera>();
    struct Case {
        Vector2 pointer;
        Vector3 direction;  // world, for a camera turned to face +x
    };
    // A quarter of the height above the centre is half way to the top edge of a 60-degree view.
    const Case cases[] = {{{270, 480}, {1, 0, 0}}, {{270, 720}, {0.96077f, 0.27735f, 0}}};
    // The centre is (270, 480), so the view is 960 high and 720 lies 240 above the middle, half of
    // the 480 to the edge. The slope is 0.5 * tan(30) = 0.2887, and (1, 0.2887, 0) scaled to
    // length 1 is (0.96077, 0.27735, 0).
    for (const Case& c : cases) {
        world.engine.script.MovePointer(c.pointer);
        // The pointer move is scripted input, so a frame is run before the ray is read.
        world.Step();
        const Ray ray = CustomCameraExtensions::RayToMouse(camera);
        ExpectNear(ray.direction, c.direction, "pointer (" + std::to_string(c.pointer.x) + ", " + std::to_string(c.pointer.y) + ")");
    }
}

} // namespace
