#pragma once
// The root of a UI tree: everything below it with a RectTransform is laid out inside it and drawn
// by the 2D layer after the scene cameras. A screen-space overlay canvas covers the screen; a
// screen-space camera canvas covers its camera's pixel viewport (and is cut to it), and is drawn
// only while that camera's culling mask includes the canvas object's layer, so UI objects live in
// the layer "UI". Without a camera, or with a disabled one, a camera canvas acts as an overlay.
//
// Draw order: camera canvases first, by their camera's depth, then sortingOrder, then the larger
// planeDistance first; then overlay canvases by sortingOrder; ties keep creation order. Later
// canvases draw over earlier ones and take pointer hits first.
//
// A Canvas nested under another canvas is an ordinary element of the outer one.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/data/Field.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/render/InstanceList.h"
#include "platform/ui/UiSpace.h"

#include <vector>

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

template <>
struct EnumNames<RenderMode> {
    static const std::vector<EnumName>* Get();
};

class Canvas final : public Component {
    LIFESPAN_TYPE(Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;   // the camera of a ScreenSpaceCamera canvas
    float planeDistance = 100; // world units in front of the camera; orders camera canvases
    int sortingOrder = 0;      // higher draws later, on top

    bool IsRootCanvas() const;  // no canvas above it
    Camera* DrawingCamera() const;  // the live, enabled camera of a camera canvas; nullptr for an overlay
    Rect PixelRect() const;     // screen pixels covered: the screen, or the camera's viewport
    float ScaleFactor() const;  // pixels per canvas unit: an enabled CanvasScaler's, else 1
    Rect RootRect() const;      // the root's rectangle in canvas units: (0, 0) to PixelRect's size / ScaleFactor
    UiPlacement RootPlacement() const;
    bool IsDrawn() const;       // a live, active root canvas its camera (if any) sees

    // Root canvases of live scenes that are active, in draw order (see above).
    static void CollectInDrawOrder(std::vector<Canvas*>& out);
    // The root canvas above (or on) an object; nullptr when it is under none.
    static Canvas* RootCanvasOf(const SceneObject& object);

    void Fields(FieldVisitor& f) override;

private:
    InstanceList<Canvas>::Entry listed{this};
};

} // namespace platform
