// What DrawUi puts in the 2D list: canvases in draw order, images as rects, rounded rects or
// textures, labels with their style, group alphas, masks as clips, camera canvases cut to their
// viewport, and nothing for what is hidden.
#include "platform/render/Camera.h"
#include "platform/render2d/Draw2D.h"
#include "platform/render/Material.h"
#include "platform/render/Screen.h"
#include "platform/render2d/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RoundedCorners.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/TextShadow.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiFrame.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;
using ui_test::At;
using ui_test::RectNear;

class UiDrawTest : public ::testing::Test {
protected:
    UiDrawTest() : canvas(ui.Canvas("Canvas")) {}

    // Draws the tree as it stands, with no world step in between, so a test can change a component
    // and draw again. The reference leads into `draw`, so check or copy the earlier commands
    // before the next call.
    const Draw2DList& Draw() {
        DrawUi(draw);
        return draw.List();
    }
    // The object must already have an Image, as one from Panel does; the lookup is not checked for
    // null.
    Image& ImageOn(SceneObject& object, Color color) {
        auto* image = object.GetComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    ui_test::UiWorld ui;
    SceneObject& canvas;
    Draw2D draw;
};

// The list is depth first: Back, its child Rounded, then Back's sibling Pictured. The kind follows
// from what the object carries: a plain image gives a rect, RoundedCorners a rounded rect with its
// radius, and a sprite a textured image.
TEST_F(UiDrawTest, ImagesDrawInTreeOrderAsPlainRoundedOrTexturedQuads) {
    SceneObject& back = ui.Panel(canvas, "Back", At({0, 0, 200, 100}));
    ImageOn(back, {1, 0, 0, 1});
    SceneObject& rounded = ui.Panel(back, "Rounded", At({10, 10, 100, 50}));
    ImageOn(rounded, {0, 1, 0, 1});
    rounded.AddComponent<RoundedCorners>()->radius = 12;
    SceneObject& pictured = ui.Panel(canvas, "Pictured", At({300, 300, 64, 64}));
    auto sprite = Texture::Solid(Color::White());
    ImageOn(pictured, {0.5f, 0.5f, 0.5f, 1}).SetSprite(sprite.get());

    const std::vector<Draw2DCommand>& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, Draw2DKind::Rect);
    EXPECT_EQ(commands[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(commands[1].kind, Draw2DKind::RoundedRect);
    EXPECT_FLOAT_EQ(commands[1].radius, 12);
    EXPECT_TRUE(RectNear(commands[1].rect, {10, 10, 100, 50}));
    EXPECT_EQ(commands[2].kind, Draw2DKind::Image);
    EXPECT_EQ(commands[2].texture.Get(), sprite.get());
    EXPECT_EQ(commands[2].uv, (Rect{0, 0, 1, 1}));
}

TEST_F(UiDrawTest, AnElementTurnedAboutTheScreenAxisDrawsTurnedWithItsChildren) {
    SceneObject& gear = ui.Panel(canvas, "Gear", At({100, 100, 80, 80}));
    ui.Panel(gear, "Icon", At({10, 10, 60, 60}));
    SceneObject& upright = ui.Panel(canvas, "Upright", At({300, 100, 80, 80}));
    gear.GetTransform().SetEulerAngles({0, 0, 45});
    upright.GetTransform().SetEulerAngles({0, 180, 0});  // a flip is no turn about the screen axis

    const std::vector<Draw2DCommand>& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_NEAR(commands[0].turn, 45, 1e-3f);
    EXPECT_NEAR(commands[1].turn, 45, 1e-3f) << "a child turns with its parent";
    EXPECT_NEAR(commands[2].turn, 0, 1e-3f);
    // The turn travels apart from the rect: the icon still sits at 100 + 10 = 110 on both axes
    // with its size unchanged, and the 45 degrees are only in `turn`.
    EXPECT_TRUE(RectNear(commands[1].rect, {110, 110, 60, 60})) << "the layout stays upright";
}

TEST_F(UiDrawTest, AMaterialTintsTheImageAndLendsItsScrollingTexture) {
    SceneObject& stars = ui.Panel(canvas, "Stars", At({0, 0, 540, 960}));
    Material material;
    material.SetMainColor({0.5f, 1, 1, 0.5f});
    Image& image = ImageOn(stars, {1, 0.5f, 1, 1});
    image.SetMaterial(&material);
    // Image and material colours multiply per channel: (1, 0.5, 1, 1) times (0.5, 1, 1, 0.5) gives
    // (0.5, 0.5, 1, 0.5).
    EXPECT_EQ(Draw().Commands().at(0).color, (Color{0.5f, 0.5f, 1, 0.5f}));
    auto texture = Texture::SoftDot(16);
    material.SetMainTexture(texture.get());
    material.SetMainTextureOffset({0, 0.25f});
    material.SetMainTextureScale({2, 3});
    // The image was given no sprite, so it is the material's texture that makes this an image
    // command. The offset becomes the origin of the uv rect and the scale its size, here beyond 1.
    const Draw2DCommand& scrolled = Draw().Commands().at(0);
    EXPECT_EQ(scrolled.kind, Draw2DKind::Image);
    EXPECT_EQ(scrolled.texture.Get(), texture.get());
    EXPECT_EQ(scrolled.uv, (Rect{0, 0.25f, 2, 3}));
}

TEST_F(UiDrawTest, LabelsCarryTheirStyleScaledToPixels) {
    Screen::SetSize(1080, 1920);
    // The screen doubles along with the scale factor, so the canvas still measures 540 x 960
    // units.
    canvas.AddComponent<CanvasScaler>()->scaleFactor = 2;
    SceneObject& title = ui.Element(canvas, "Title", At({20, 400, 500, 100}));
    auto* label = title.AddComponent<TextLabel>();
    label->SetText("PLAY");
    label->SetFontSize(40);
    label->SetBold(true);
    label->SetAlignment(TextAlignment::Center);
    auto* outline = title.AddComponent<TextOutline>();
    outline->effectDistance = 3;
    outline->effectColor = {0, 0, 0.2f, 1};
    title.AddComponent<TextShadow>()->effectDistance = {1, -2};
    title.GetTransform().SetLocalScale({1.5f, 1.5f, 1});  // about its lower-left pivot

    const Draw2DCommand* text = Draw().FindText("PLAY");
    ASSERT_NE(text, nullptr);
    // The position takes only the canvas scale: (20, 400) x 2 = (40, 800). Sizes take the object's
    // scale as well, 2 x 1.5 = 3, which gives 500 x 3 = 1500 and 100 x 3 = 300, and likewise font
    // size 40 to 120, outline 3 to 9 and shadow (1, -2) to (3, -6).
    EXPECT_TRUE(RectNear(text->rect, {40, 800, 1500, 300}));
    EXPECT_FLOAT_EQ(text->sizePx, 120);
    EXPECT_TRUE(text->style.bold);
    EXPECT_EQ(text->style.align, TextStyle::HorizontalAlign::Center);
    EXPECT_FLOAT_EQ(text->style.outlineWidth, 9);
    EXPECT_EQ(text->style.outlineColor, (Color{0, 0, 0.2f, 1}));
    EXPECT_EQ(text->style.shadowOffset, (Vector2{3, -6}));
}

TEST_F(UiDrawTest, GroupAlphasMultiplyDownTheTree) {
    canvas.AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject& panel = ui.Panel(canvas, "Panel", At({0, 0, 100, 100}));
    panel.AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject& child = ui.Panel(panel, "Child", At({0, 0, 10, 10}));
    ImageOn(child, {1, 1, 1, 0.8f});
    ui.Panel(canvas, "Sibling", At({200, 0, 100, 100}));

    const std::vector<Draw2DCommand>& commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 3u);
    // The panel gets 0.5 x 0.5 = 0.25, its child 0.25 x 0.8 = 0.2, and the sibling only the canvas
    // group's 0.5.
    EXPECT_FLOAT_EQ(commands[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.2f);
    EXPECT_FLOAT_EQ(commands[2].color.a, 0.5f);
    panel.GetComponent<CanvasGroup>()->alpha = 0;
    // A zero on the panel takes its child along, so only the sibling is left.
    EXPECT_EQ(Draw().Commands().size(), 1u);  // invisible draws are dropped
}

TEST_F(UiDrawTest, AMaskClipsItsChildrenWhileEnabled) {
    SceneObject& window = ui.Panel(canvas, "Window", At({100, 100, 200, 200}));
    auto* mask = window.AddComponent<Mask>();
    ui.Panel(window, "Content", At({-50, -50, 400, 400}));
    const std::vector<Draw2DCommand>* commands = &Draw().Commands();
    ASSERT_EQ(commands->size(), 2u);
    // The mask does not clip its own image, only what lies below it. Content reaches from 50 to
    // 450 on both axes, and its clip is the window's rect.
    EXPECT_FALSE((*commands)[0].clipped);
    EXPECT_TRUE((*commands)[1].clipped);
    EXPECT_TRUE(RectNear((*commands)[1].clip, {100, 100, 200, 200}));
    // Hides the window's own image but leaves the clip in force, so the one command left is
    // Content.
    mask->showMaskGraphic = false;
    commands = &Draw().Commands();
    ASSERT_EQ(commands->size(), 1u);
    EXPECT_TRUE((*commands)[0].clipped);
    // With the mask off, the window's image comes back although showMaskGraphic is still false,
    // and Content is no longer clipped.
    mask->SetEnabled(false);
    commands = &Draw().Commands();
    ASSERT_EQ(commands->size(), 2u);
    EXPECT_FALSE((*commands)[1].clipped);
}

TEST_F(UiDrawTest, CanvasesDrawCameraOnesFirstThenOverlaysBySortingOrder) {
    auto* camera = SceneObject::Create("UICamera").AddComponent<Camera>();
    camera->SetRect({0, 0.5f, 1, 0.5f});
    camera->cullingMask = Layers::Mask(Layers::UI);
    ImageOn(ui.Panel(canvas, "First", At({0, 0, 10, 10})), {1, 0, 0, 1});
    SceneObject& top = ui.Canvas("Top", 5);
    ImageOn(ui.Panel(top, "TopImage", At({0, 0, 10, 10})), {0, 1, 0, 1});
    SceneObject& below = ui.Canvas("Below", -5);
    ImageOn(ui.Panel(below, "BelowImage", At({0, 0, 10, 10})), {0, 0, 1, 1});
    // Its sorting order is the highest of the four, yet it comes out first, because camera
    // canvases go before the overlays. The overlays then follow as -5, 0 and 5.
    SceneObject& onCamera = ui.Canvas("OnCamera", 100);
    auto* cameraCanvas = onCamera.GetComponent<Canvas>();
    cameraCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    cameraCanvas->worldCamera = camera;
    ImageOn(ui.Panel(onCamera, "CameraImage", At({0, 0, 10, 10})), {1, 1, 0, 1});

    std::vector<Draw2DCommand> commands = Draw().Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].color, (Color{1, 1, 0, 1}));
    EXPECT_TRUE(commands[0].clipped);
    // The viewport's y and height of 0.5 make 480 of 960 pixels, and the canvas's origin moves
    // there too: an image at (0, 0) is drawn at (0, 480).
    EXPECT_TRUE(RectNear(commands[0].clip, {0, 480, 540, 480}));
    EXPECT_TRUE(RectNear(commands[0].rect, {0, 480, 10, 10}));
    EXPECT_EQ(commands[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(commands[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(commands[3].color, (Color{0, 1, 0, 1}));

    // A camera that does not see the canvas's layer does not draw it.
    camera->cullingMask = Layers::Mask(Layers::DEFAULT);
    EXPECT_EQ(Draw().Commands().size(), 3u);
}

TEST_F(UiDrawTest, HiddenObjectsAndTheirChildrenDrawNothing) {
    SceneObject& panel = ui.Panel(canvas, "Panel", At({0, 0, 100, 100}));
    ui.Panel(panel, "Child", At({0, 0, 10, 10}));
    ui.Panel(canvas, "Other", At({0, 0, 10, 10}));
    EXPECT_EQ(Draw().Commands().size(), 3u);
    panel.SetActive(false);
    // Only the panel is switched off; its child drops out through its parent.
    EXPECT_EQ(Draw().Commands().size(), 1u);
    canvas.SetActive(false);
    EXPECT_EQ(Draw().Commands().size(), 0u);
}

} // namespace
