#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include "support/MathExpect.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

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
    EXPECT_NEAR3(child.Position(), {12, 0, 0}, 1e-4f);  // forward of a parent turned right, scaled by 2
    EXPECT_NEAR3(child.Forward(), {1, 0, 0}, 1e-4f);
    EXPECT_NEAR3(child.LossyScale(), {2, 2, 2}, 1e-4f);
    EXPECT_NEAR3(parent.InverseTransformPoint(child.Position()), child.LocalPosition(), 1e-4f);
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    child.SetParent(&parent, true);
    EXPECT_NEAR3(child.Position(), {0, 0, 1}, 1e-4f);
    EXPECT_NEAR3(child.LocalScale(), {0.5f, 0.5f, 0.5f}, 1e-4f);
    EXPECT_NEAR3(child.Forward(), {0, 0, 1}, 1e-4f);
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
    EXPECT_NEAR3(child.LocalEulerAngles(), {0, 270, 0}, 1e-4f);
}

TEST_F(Hierarchy, MovingUnderAHiddenParentHidesTheChild) {
    parent.GetSceneObject().SetActive(false);
    child.SetParent(&parent);
    EXPECT_FALSE(child.GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(child.GetSceneObject().ActiveSelf());
    EXPECT_EQ(&parent.GetChild(0), &child);
}

} // namespace
