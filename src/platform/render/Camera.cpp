/*
 * Picks the cameras that draw and turns points between world, viewport and screen. Both directions
 * rest on one world-to-clip matrix: points are projected through it, and rays come from its
 * inverse. It is kept beside the pose and lens it was built from, and each request compares those
 * with the current ones, so code that changes a field need not announce it.
 */
#include "platform/render/Camera.h"

#include "platform/core/SceneObject.h"
#include "platform/core/VectorSteps.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform {

LIFESPAN_REGISTER_COMPONENT(Camera)

const std::vector<EnumName>* EnumNames<CameraClearFlags>::Get() {
    static const std::vector<EnumName> names{{"SolidColor", static_cast<int>(CameraClearFlags::SolidColor)},
                                             {"Depth", static_cast<int>(CameraClearFlags::Depth)},
                                             {"Nothing", static_cast<int>(CameraClearFlags::Nothing)}};
    return &names;
}

namespace {

// Tested first for every camera on every call of Main(), many a frame: a view compares the
// lengths before any character, and only the tagged camera is asked whether it renders.
constexpr std::string_view MAIN_CAMERA_TAG = "MainCamera";

// Main() and CollectInDrawOrder() share this test, so both agree on which cameras count.
bool Renders(const Camera& camera) { return camera.GetSceneObject().IsLive() && camera.IsActiveAndEnabled(); }

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : InstanceList<Camera>::All()) {
        if (std::string_view(camera->GetSceneObject().tag) == MAIN_CAMERA_TAG && Renders(*camera)) return camera;
    }
    return nullptr;
}

void Camera::CollectInDrawOrder(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* camera : InstanceList<Camera>::All()) {
        if (Renders(*camera)) out.push_back(camera);
    }
    InsertionSort(out, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

Rect Camera::GetRect() const { return {rect.x, rect.y, rect.width, rect.height}; }

void Camera::SetRect(Rect normalised) { rect = {normalised.x, normalised.y, normalised.width, normalised.height}; }

// Edges are clamped, not the size: x = -0.25 with width 1 spans 0 to 0.75, or 600 pixels of an
// 800-pixel screen. The max turns a negative width or height into an empty rect instead of an
// inverted one.
Rect Camera::PixelRect() const {
    const float xMin = Mathf::Clamp01(rect.x), xMax = Mathf::Clamp01(rect.x + rect.width);
    const float yMin = Mathf::Clamp01(rect.y), yMax = Mathf::Clamp01(rect.y + rect.height);
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return Rect::MinMaxRect(xMin * w, yMin * h, std::max(xMin, xMax) * w, std::max(yMin, yMax) * h);
}

float Camera::Aspect() const { return AspectOf(PixelRect()); }

// An empty rect gives 1, which keeps a division by zero out of the projection.
float Camera::AspectOf(Rect pixels) { return pixels.height > 0 && pixels.width > 0 ? pixels.width / pixels.height : 1.0f; }

Matrix4x4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    // The inverse of a rotation and a move, built directly: turn back, then move back.
    const Quaternion back = Quaternion::Inverse(t.Rotation());
    // The move is turned too, since TRS turns a point before moving it: back * p + back *
    // -position is back * (p - position). An unturned camera at z = -10 puts the origin at z = 10,
    // which the loop below makes -10.
    Matrix4x4 view = Matrix4x4::TRS(back * -t.Position(), back, Vector3::One());
    // Negating eye z makes the left-handed camera (looking along +z) a right-handed GL one.
    for (int col = 0; col < 4; ++col) view(2, col) = -view(2, col);
    return view;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
    return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize,
                            orthographicSize, nearClipPlane, farClipPlane);
}

// Whatever ViewMatrix() or ProjectionMatrix() reads must be in here, or a change to it would leave
// the kept matrix stale. The view ignores the transform's scale, so that is left out.
Camera::ClipInputs Camera::CurrentClipInputs(Rect pixels) const {
    const Transform& t = GetTransform();
    const Quaternion r = t.Rotation();
    return {t.Position(),
            {r.x, r.y, r.z, r.w},
            {AspectOf(pixels), orthographic ? 1.0f : 0.0f, orthographicSize, fieldOfView, nearClipPlane, farClipPlane}};
}

const Matrix4x4& Camera::WorldToClipMatrix() const { return WorldToClipMatrix(PixelRect()); }

// `pixels` must be the current PixelRect(): it only enters the comparison, while
// ProjectionMatrix() works out the aspect for itself. The result refers to the kept member, which
// a later call may overwrite.
const Matrix4x4& Camera::WorldToClipMatrix(Rect pixels) const {
    const ClipInputs inputs = CurrentClipInputs(pixels);
    if (hasWorldToClip && inputs == clipInputs) return worldToClip;
    // A moving camera keeps its lens, and the projection is the costlier half to build. The lens
    // is compared bit for bit, so that not even the sign of a zero is taken from an older one.
    const bool sameLens = hasWorldToClip && std::memcmp(inputs.lens, clipInputs.lens, sizeof inputs.lens) == 0;
    if (!sameLens) projection = ProjectionMatrix();
    worldToClip = projection * ViewMatrix();
    clipInputs = inputs;
    hasWorldToClip = true;
    return worldToClip;
}

Vector3 Camera::ViewForward() const { return viewForward.Of(GetTransform().Rotation()); }

float Camera::DepthOf(Vector3 world) const { return Vector3::Dot(world - GetTransform().Position(), ViewForward()); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    // Pixel 500 in a rect 400 wide that starts at 400 gives 0.25; a rect without width or height
    // gives 0 on that axis.
    return {pixels.width > 0 ? (screen.x - pixels.x) / pixels.width : 0,
            pixels.height > 0 ? (screen.y - pixels.y) / pixels.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const { return ViewportToScreenPoint(viewport, PixelRect()); }

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport, Rect pixels) {
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return WorldToViewportPoint(world, PixelRect()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world, Rect pixels) const {
    const Vector3 ndc = WorldToClipMatrix(pixels).MultiplyPoint(world);
    // Clip -1..1 becomes 0..1, so 0.5 gives 0.75. z is the distance along the view, not the clip
    // depth, and is negative behind the camera.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, DepthOf(world)};
}

// One pixel rect serves the lens and the placement: labels project their points every frame.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Rect pixels = PixelRect();
    return ViewportToScreenPoint(WorldToViewportPoint(world, pixels), pixels);
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Matrix4x4 clipToWorld = WorldToClipMatrix().Inverse();
    const float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    // Clip depth -1 is the near plane and 1 the far one. Taking the direction from two points
    // serves both perspective and orthographic lenses.
    const Vector3 nearPoint = clipToWorld.MultiplyPoint({x, y, -1});
    const Vector3 farPoint = clipToWorld.MultiplyPoint({x, y, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::ViewportRect::Fields(FieldVisitor& f) {
    f("x", x);
    f("y", y);
    f("width", width);
    f("height", height);
}

// The kept matrices are left out, as they follow from these fields, the pose and the screen size.
void Camera::Fields(FieldVisitor& f) {
    f("rect", rect);
    f("depth", depth);
    f("clearFlags", clearFlags);
    f("backgroundColor", backgroundColor);
    f("cullingMask", cullingMask);
    f("orthographic", orthographic);
    f("orthographicSize", orthographicSize);
    f("fieldOfView", fieldOfView);
    f("nearClipPlane", nearClipPlane);
    f("farClipPlane", farClipPlane);
}

} // namespace platform
