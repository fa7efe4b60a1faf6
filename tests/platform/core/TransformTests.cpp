#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class Hierarchy : public ::testing::Test {
protected:
    Runtime runtime;
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child").GetTransform();
    void SetUp() override {
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent.SetLocalScale({2, 2, 2});
        child.SetLocalPosition({0, 0, 1});
    }
};

TEST_F(Hierarchy, WorldValuesComposeThroughTheParent) {
    child.SetParent(&parent, false);
    ExpectNear(child.Position(), {12, 0, 0});  // forward of a parent turned right, scaled by 2
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), child.LocalPosition());
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    child.SetParent(&parent, true);
    ExpectNear(child.Position(), {0, 0, 1});
    ExpectNear(child.LocalScale(), {0.5f, 0.5f, 0.5f});
    ExpectNear(child.Forward(), {0, 0, 1});
    child.SetParent(nullptr, false);
    ExpectNear(child.Position(), child.LocalPosition());
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(runtime.ActiveScene().Roots().size(), 2u);
}

TEST_F(Hierarchy, SettingWorldValuesStoresTheMatchingLocalOnes) {
    child.SetParent(&parent, false);
    child.SetPosition({10, 5, 4});
    ExpectNear(child.Position(), {10, 5, 4});
    child.SetRotation(Quaternion::Identity());
    ExpectNear(child.Forward(), {0, 0, 1});
    ExpectNear(child.LocalEulerAngles(), {0, 270, 0});
}

TEST_F(Hierarchy, MovingUnderAHiddenParentHidesTheChild) {
    parent.GetSceneObject().SetActive(false);
    child.SetParent(&parent);
    EXPECT_FALSE(child.GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(child.GetSceneObject().ActiveSelf());
    EXPECT_EQ(&parent.GetChild(0), &child);
}

} // namespace
