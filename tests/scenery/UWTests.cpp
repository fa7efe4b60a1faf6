/*
 * Checks that UW sets the main texture offset of its renderer's material to scaled time times a
 * scroll speed per axis, and that a renderer without a material gives one warning, not one per
 * frame.
 */
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/UW.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(UW, TheOffsetIsTheScaledTimeTimesTheScrollSpeeds) {
    struct Case {
        const char* name;
        // When false the component keeps its default speeds and the row's zeros are not used; 5
        // after 10 seconds puts those defaults at 0.5 per axis.
        bool ownSpeeds;
        float scrollX, scrollY, timeScale;
        Vector2 afterTenSeconds;
    };
    const Case cases[] = {
        {"defaults", false, 0, 0, 1, {5, 5}},
        {"half speed time", false, 0, 0, 0.5f, {2.5f, 2.5f}},
        {"paused", false, 0, 0, 0, {0, 0}},
        {"own speeds", true, 0.1f, -2, 1, {1, -20}},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld world;
        Material water;
        SceneObject& surface = SceneObject::Create("Water");
        surface.AddComponent<MeshRenderer>()->material = &water;
        UW* scroller = surface.AddComponent<UW>();
        if (c.ownSpeeds) {
            scroller->ScrollX = c.scrollX;
            scroller->ScrollY = c.scrollY;
        }
        world.engine.runtime.timeScale = c.timeScale;
        // 600 steps are 10 seconds before scaling, so at timeScale 0.5 the default offset is 5 *
        // 0.5 = 2.5. The offset is not wrapped into 0 to 1: -2 for 10 seconds gives -20.
        world.Step(600);
        EXPECT_NEAR(water.MainTextureOffset().x, c.afterTenSeconds.x, 1e-3f) << c.name;
        EXPECT_NEAR(water.MainTextureOffset().y, c.afterTenSeconds.y, 1e-3f) << c.name;
    }
}

TEST(UW, AnObjectWithoutAMaterialIsReportedOnce) {
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<MeshRenderer>();
    bare.AddComponent<UW>();
    world.Step(10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("UW on \"Bare\"")) << log.All();
}

} // namespace
