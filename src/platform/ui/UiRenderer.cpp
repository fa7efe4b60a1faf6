/*
 * Turns the canvases' element trees into 2D draw calls. Draw collects the canvases in draw order
 * and walks each with one DrawVisitor, whose Enter emits an element's own image and label before
 * its children are visited. Alpha and mask clips stay pushed across the children and are undone in
 * Leave, so both methods must find the same components on the object.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/render2d/Draw2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RoundedCorners.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextOutline.h"
#include "platform/ui/TextShadow.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

Color Tinted(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The element's turn about the screen axis, degrees counter-clockwise; 0 for the usual upright UI.
float ScreenTurn(const SceneObject& object) {
    const Quaternion rotation = object.GetTransform().Rotation();
    // A rotation with no x, y or z part is no turn, so upright elements skip the angle conversion.
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) return 0;
    return rotation.EulerAngles().z;
}

// A radius or outline width is one number for both axes, so the smaller scale is taken and a
// mirroring sign dropped: (-2, 3) gives 2.
float UniformScale(const UiSpace& space) { return std::min(std::abs(space.scale.x), std::abs(space.scale.y)); }

TextStyle::HorizontalAlign AlignOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center: return TextStyle::HorizontalAlign::Center;
    case TextAlignment::Right: return TextStyle::HorizontalAlign::Right;
    case TextAlignment::Left: break;
    }
    return TextStyle::HorizontalAlign::Left;
}

class DrawVisitor final : public UiTree::Visitor {
public:
    explicit DrawVisitor(Draw2D& target) : draw(target) {}

    bool Enter(const UiTree::Node& node) override {
        const SceneObject& object = node.object;
        // One push per group on the object; Leave pops by the same test, which keeps the alpha
        // stack balanced.
        for (const auto& component : object.Components()) {
            if (const auto* group = ComponentAs<CanvasGroup>(component.get())) draw.PushAlpha(group->alpha);
        }
        const auto* mask = object.GetComponent<Mask>();
        const bool masking = mask && mask->Enabled();
        // Popped before the children are walked, because each pushes its own whole world turn:
        // under a parent turned 30 degrees, a child with no local turn pushes 30 itself.
        draw.PushTurn(ScreenTurn(object));
        // A mask that hides its graphic still clips, and a label on the same object is still
        // drawn.
        if (const auto* image = object.GetComponent<Image>(); image && (!masking || mask->showMaskGraphic)) DrawImage(*image, node);
        if (const auto* label = object.GetComponent<TextLabel>()) DrawLabel(*label, node);
        draw.PopTurn();
        // Pushed after the element's own drawing, so the mask cuts its children but not its own
        // image or label.
        if (masking) draw.PushClip(node.screenRect);
        return true;
    }

    void Leave(const UiTree::Node& node) override {
        const auto* mask = node.object.GetComponent<Mask>();
        // Undone in the reverse of Enter's order: the clip first, then the alphas.
        if (mask && mask->Enabled()) draw.PopClip();
        for (const auto& component : node.object.Components()) {
            if (ComponentAs<CanvasGroup>(component.get())) draw.PopAlpha();
        }
    }

private:
    void DrawImage(const Image& image, const UiTree::Node& node) {
        const Material* material = image.GetMaterial();
        const Color color = material ? Tinted(image.GetColor(), material->MainColor()) : image.GetColor();
        // A sprite wins over the material's texture and is drawn whole; the material then adds
        // only its tint. A null sprite casts to null and falls through.
        if (const auto* sprite = dynamic_cast<const Texture*>(image.GetSprite())) return draw.DrawImage(node.screenRect, *sprite, {0, 0, 1, 1}, color);
        if (const auto* texture = material ? dynamic_cast<const Texture*>(material->MainTexture()) : nullptr) {
            const Vector2 offset = material->MainTextureOffset(), scale = material->MainTextureScale();
            return draw.DrawImage(node.screenRect, *texture, {offset.x, offset.y, scale.x, scale.y}, color);
        }
        const auto* corners = node.object.GetComponent<RoundedCorners>();
        if (!corners || corners->radius <= 0) return draw.FillRect(node.screenRect, color);
        draw.FillRoundedRect(node.screenRect, corners->radius * UniformScale(node.placement.space), color);
    }

    void DrawLabel(const TextLabel& label, const UiTree::Node& node) {
        const UiSpace& space = node.placement.space;
        TextStyle style;
        style.bold = label.Bold();
        style.align = AlignOf(label.Alignment());
        if (const auto* outline = node.object.GetComponent<TextOutline>()) {
            style.outlineWidth = outline->effectDistance * UniformScale(space);
            style.outlineColor = outline->effectColor;
        }
        if (const auto* shadow = node.object.GetComponent<TextShadow>()) {
            // Scaled per axis with the sign kept, so a mirrored element's shadow is mirrored too:
            // (2, -2) at scale (1.5, 1.5) becomes (3, -3).
            style.shadowOffset = {shadow->effectDistance.x * space.scale.x, shadow->effectDistance.y * space.scale.y};
            style.shadowColor = shadow->effectColor;
        }
        // Text size follows the vertical scale alone: 36 units at 1.5 are 54 pixels.
        draw.DrawText(label.Text(), node.screenRect, label.FontSize() * std::abs(space.scale.y), label.GetColor(), style);
    }

    Draw2D& draw;
};

} // namespace

void UiRenderer::Draw(Draw2D& draw) {
    static std::vector<Canvas*> canvases;  // reused from frame to frame
    Canvas::CollectInDrawOrder(canvases);
    DrawVisitor visitor(draw);
    for (Canvas* canvas : canvases) {
        const bool onCamera = canvas->DrawingCamera() != nullptr;
        if (onCamera) draw.PushClip(canvas->PixelRect());
        UiTree::Walk(*canvas, visitor);
        if (onCamera) draw.PopClip();
    }
}

} // namespace platform
