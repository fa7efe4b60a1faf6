/*
 * Checks how choosing a resolution type fits the camera rectangles into the screen, and how the
 * helper cameras are layered around the main one. The fixture starts an empty scene with one main
 * camera and then creates the controller. A test sets the screen size first and calls
 * ChangeResolution afterwards, because the band is worked out from the size at that moment.
 * Rectangles are fractions of the screen, from 0 to 1.
 */
#include "modules/commands/CommandHandlerController.h"
#include "modules/recording/ResolutionController.h"
#include "modules/ui/UIViewController.h"
#include "platform/render/Screen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;
using KorvelModules::RecordingTools::ResolutionController;
using KorvelModules::RecordingTools::ResolutionType;

namespace {

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.width, expected.width, 1e-5);
    EXPECT_NEAR(actual.height, expected.height, 1e-5);
}

std::string EmptySceneData() {
    // Static, so the folder is shared by the tests and still exists whenever a world reads its
    // scenes again, as the reload test needs.
    static testing_support::TempDir data;
    data.Write("scenes/build.json", R"({"scenes": ["Empty"]})");
    data.Write("scenes/Empty.json", R"({"objects": []})");
    return data.Path();
}

class Resolution : public ::testing::Test {
protected:
    Resolution() : world(EmptySceneData()) {
        // The scene has to be running before the camera object is created, so that the camera
        // belongs to it.
        world.engine.StartScene(0);
        SceneObject& cameraObject = SceneObject::Create("Main Camera");
        cameraObject.tag = "MainCamera";
        main = cameraObject.AddComponent<Camera>();
        auto* commands = KorvelModules::CommandHandler::CommandHandlerController::Create();
        controller = ResolutionController::Create(KorvelModules::UI::UIViewController::Create(), commands);
    }
    testing_support::TestWorld world;
    testing_support::LogCapture log;
    Camera* main = nullptr;
    ResolutionController* controller = nullptr;
};

TEST_F(Resolution, HelperCamerasDrawTheUiLastAndBlackFirst) {
    Camera* ui = controller->MainUICamera();
    EXPECT_EQ(ui->GetSceneObject().name, "mainUICamera");
    EXPECT_TRUE(ui->orthographic);
    EXPECT_EQ(ui->cullingMask, Layers::Mask(Layers::UI));
    EXPECT_EQ(ui->clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(ui->depth, std::numeric_limits<float>::max());
    SceneObject* black = world.engine.runtime.PersistentScene().Find("blackBackgroundCamera");
    ASSERT_NE(black, nullptr);
    // lowest() is the most negative float; min() would be the smallest positive one and would not
    // sort below a camera at depth 0.
    EXPECT_EQ(black->GetComponent<Camera>()->depth, std::numeric_limits<float>::lowest());
    EXPECT_EQ(controller->ResolutionType(), ResolutionType::standard);
}

TEST_F(Resolution, FourFiveFitsTheMainCameraIntoACentredBand) {
    struct Case {
        int w, h;
        Rect expected;
    };
    // At 1080x1920 a 4:5 picture is 1080 / 0.8 = 1350 high, 1350 / 1920 = 0.703125 of the screen,
    // with (1 - 0.703125) / 2 = 0.1484375 left below. At 1920x1080 it is 864 wide, a share of 0.45
    // starting at 0.275. 800x1000 is already 4:5.
    const Case cases[] = {{1080, 1920, {0, 0.1484375f, 1, 0.703125f}}, {1920, 1080, {0.275f, 0, 0.45f, 1}}, {800, 1000, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // ChangeResolution works on the rectangle the camera has now, so the band of the previous
        // case must be removed first.
        main->SetRect({0, 0, 1, 1});
        controller->ChangeResolution(ResolutionType::fourFive);
        ExpectRect(main->GetRect(), c.expected);
        ExpectRect(controller->MainUICamera()->GetRect(), c.w == 800 ? Rect{0, 0, 1, 1} : c.expected);
    }
}

TEST_F(Resolution, ChangingTwiceOnATallScreenShrinksTheBandsAgainUntilTheReload) {
    Screen::SetSize(1080, 1920);
    controller->ChangeResolution(ResolutionType::fourFive);
    controller->ChangeResolution(ResolutionType::fourFive);
    // The second call fits the band inside the first band: 0.703125 squared is about 0.494.
    EXPECT_NEAR(main->GetRect().height, 0.703125f * 0.703125f, 1e-5);
    ASSERT_TRUE(DeveloperConsole::Instance().Execute("SetResolutionType fourFive").ok);
    world.Step();  // the command reloads the scene; the UI camera is reset and fitted once
    ExpectRect(controller->MainUICamera()->GetRect(), {0, 0.1484375f, 1, 0.703125f});
}

TEST_F(Resolution, StandardLeavesTheMainCameraAlone) {
    Screen::SetSize(1080, 1920);
    // An off-centre rectangle that no fitting would produce, so any change to it would show.
    main->SetRect({0.1f, 0.2f, 0.5f, 0.5f});
    controller->ChangeResolution(ResolutionType::standard);
    ExpectRect(main->GetRect(), {0.1f, 0.2f, 0.5f, 0.5f});
    ExpectRect(controller->MainUICamera()->GetRect(), {0, 0, 1, 1});
}

} // namespace
