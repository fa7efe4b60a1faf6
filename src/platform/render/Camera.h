#pragma once
// A camera draws the layers in its culling mask into its viewport: a rectangle of the screen
// given in normalised coordinates (0..1, origin bottom-left). Several cameras draw in order of
// depth, lowest first, so a camera with a higher depth and a small rect shows a picture of its
// own over the main view. The main camera is the first enabled one tagged "MainCamera".
//
// Points: screen points are pixels from the bottom-left corner of the screen (x right, y up);
// viewport points are 0..1 across this camera's rect; in both, z is the distance in world units
// in front of the camera. The world is left-handed (y up, z forward); the view matrix alone
// turns it into GL's right-handed eye space.
//
//   Camera* camera = Camera::Main();
//   Ray ray = camera->ScreenPointToRay({touch.x, touch.y, 0});
#include "platform/core/Behaviour.h"
#include "platform/core/Layers.h"
#include "platform/data/Field.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/render/InstanceList.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderDevice.h"

#include <cstring>
#include <vector>

namespace platform {

template <>
struct EnumNames<CameraClearFlags> {
    static const std::vector<EnumName>* Get();
};

class Camera final : public Behaviour {
    LIFESPAN_TYPE(Camera)
public:
    float depth = 0;                                           // draw order, lower first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.62f, 0.80f, 0.95f, 1};             // a soft sky blue
    unsigned cullingMask = Layers::EVERYTHING;                 // bit (1 << layer) per layer drawn
    bool orthographic = false;
    float orthographicSize = 5;                                // half the view's height, world units
    float fieldOfView = 60;                                    // vertical, degrees
    float nearClipPlane = 0.3f;                                // world units
    float farClipPlane = 1000;                                 // world units

    static Camera* Main();  // nullptr when no enabled camera in a live scene is tagged "MainCamera"
    // The enabled cameras of live scenes, lowest depth first (ties: first created first).
    static void CollectInDrawOrder(std::vector<Camera*>& out);

    Rect GetRect() const;        // normalised viewport; default (0, 0, 1, 1)
    void SetRect(Rect normalised);
    Rect PixelRect() const;      // the rect in screen pixels, clipped to the screen
    float Aspect() const;        // width over height of the pixel rect
    bool Sees(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

    Matrix4x4 ViewMatrix() const;        // world to GL eye space (right-handed, looking down -z)
    Matrix4x4 ProjectionMatrix() const;  // GL clip space, depth -1..1
    // ProjectionMatrix() * ViewMatrix(), kept while the camera's pose, lens and aspect stay the
    // same, so that projecting many points a frame builds it once.
    const Matrix4x4& WorldToClipMatrix() const;

    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // World units from the camera's plane to a point, along the view: negative behind the camera.
    float DepthOf(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Ray ViewportPointToRay(Vector3 viewport) const;  // z of the point is ignored
    Ray ScreenPointToRay(Vector3 screen) const;      // from the near plane, through the point

    void Fields(FieldVisitor& f) override;

    // The normalised viewport as it appears in data: "rect": {"x": 0, "y": 0, "width": 1, "height": 1}.
    struct ViewportRect {
        float x = 0, y = 0, width = 1, height = 1;
        void Fields(FieldVisitor& f);
    };

private:
    struct ClipInputs {
        Vector3 position;
        float rotation[4] = {};
        float lens[6] = {};  // aspect, orthographic, its size, field of view, near and far planes
        // Bit for bit, as the lens's: a zero's sign can change what is worked out from it.
        bool operator==(const ClipInputs& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
    };
    static_assert(sizeof(ClipInputs) == 13 * sizeof(float), "no padding: equal inputs must be equal bytes");
    // The forms that take the pixel rect let one projection work it out once.
    static float AspectOf(Rect pixels);
    ClipInputs CurrentClipInputs(Rect pixels) const;
    const Matrix4x4& WorldToClipMatrix(Rect pixels) const;
    Vector3 WorldToViewportPoint(Vector3 world, Rect pixels) const;
    static Vector3 ViewportToScreenPoint(Vector3 viewport, Rect pixels);
    // The view direction, kept while the camera's world rotation stays the same bit for bit:
    // labels that follow world points ask for it many times a frame.
    Vector3 ViewForward() const;

    ViewportRect rect;
    mutable ClipInputs clipInputs;
    mutable Matrix4x4 worldToClip;
    mutable Matrix4x4 projection;  // the part of worldToClip that a move or a turn leaves alone
    mutable bool hasWorldToClip = false;
    mutable KeptForward viewForward;
    InstanceList<Camera>::Entry listed{this};
};

} // namespace platform
