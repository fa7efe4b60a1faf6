#include "platform/render/PrimitiveMeshes.h"

#include "platform/data/Resources.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One point of a profile turned around the y axis: distance from the axis, height, the normal
// in the (outward, up) plane and the v texture coordinate.
struct ProfilePoint {
    float radius, height;
    Vector2 normal;
    float v;
};

Vector3 AroundY(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::sin(radians), 0, std::cos(radians)};
}

// Turns a profile (listed bottom to top) around y. Seen from outside, a larger angle lies to
// the left, which fixes the clockwise order of each quad; rings on the axis make triangles.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t first = builder.VertexCount();
    const uint32_t columns = static_cast<uint32_t>(segments) + 1;
    for (const ProfilePoint& p : profile) {
        for (uint32_t s = 0; s < columns; ++s) {
            const Vector3 out = AroundY(360.0f * s / segments);
            builder.AddVertex(out * p.radius + Vector3::Up() * p.height, out * p.normal.x + Vector3::Up() * p.normal.y,
                              {static_cast<float>(s) / segments, p.v});
        }
    }
    for (uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t bottomRight = first + k * columns + s, bottomLeft = bottomRight + 1;
            const uint32_t topRight = bottomRight + columns, topLeft = bottomLeft + columns;
            if (profile[k].radius > 0) builder.AddTriangle(bottomLeft, topRight, bottomRight);
            if (profile[k + 1].radius > 0) builder.AddTriangle(bottomLeft, topLeft, topRight);
        }
    }
}

// Circles of latitude from `fromDegrees` to `toDegrees`, around a centre at `height`.
void AddArc(std::vector<ProfilePoint>& profile, float radius, float height, float fromDegrees, float toDegrees,
            int steps, float vFrom, float vTo) {
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float latitude = Mathf::LerpUnclamped(fromDegrees, toDegrees, t) * Mathf::Deg2Rad;
        // Exactly on the axis at the poles, so that the lathe sees a point and not a tiny ring.
        const float across = std::fabs(std::cos(latitude)) < 1e-6f ? 0.0f : std::cos(latitude);
        const Vector2 normal{across, std::sin(latitude)};
        profile.push_back({radius * normal.x, height + radius * normal.y, normal, Mathf::LerpUnclamped(vFrom, vTo, t)});
    }
}

// A flat disc facing up (or down) at `height`, as a fan clockwise from that side.
void AddCap(MeshBuilder& builder, float radius, float height, bool facingUp, int segments) {
    const Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
    const uint32_t centre = builder.AddVertex(Vector3::Up() * height, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const Vector3 out = AroundY(360.0f * s / segments);
        builder.AddVertex(out * radius + Vector3::Up() * height, normal, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = centre + 1 + s, b = a + 1;
        if (facingUp) builder.AddTriangle(centre, a, b);
        else builder.AddTriangle(centre, b, a);
    }
}

std::unique_ptr<Mesh> Finish(MeshBuilder& builder, const char* name) {
    auto mesh = std::make_unique<Mesh>();
    mesh->name = name;
    builder.Build(*mesh);
    return mesh;
}

} // namespace

std::unique_ptr<Mesh> PrimitiveMeshes::Cube() {
    MeshBuilder b;
    // Each face: its bottom-left corner seen from outside, then its right and up edges.
    b.AddFace({-0.5f, -0.5f, -0.5f}, Vector3::Right(), Vector3::Up());     // front, facing -z
    b.AddFace({0.5f, -0.5f, 0.5f}, Vector3::Left(), Vector3::Up());        // back, facing +z
    b.AddFace({0.5f, -0.5f, -0.5f}, Vector3::Forward(), Vector3::Up());    // right, facing +x
    b.AddFace({-0.5f, -0.5f, 0.5f}, Vector3::Back(), Vector3::Up());       // left, facing -x
    b.AddFace({-0.5f, 0.5f, -0.5f}, Vector3::Right(), Vector3::Forward()); // top, facing +y
    b.AddFace({-0.5f, -0.5f, 0.5f}, Vector3::Right(), Vector3::Back());    // bottom, facing -y
    return Finish(b, "Cube");
}

std::unique_ptr<Mesh> PrimitiveMeshes::Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, 0, -90, 90, std::max(rings, 2), 0, 1);
    MeshBuilder b;
    Lathe(b, profile, segments);
    return Finish(b, "Sphere");
}

std::unique_ptr<Mesh> PrimitiveMeshes::Cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshBuilder b;
    Lathe(b, {{0.5f, -1, {1, 0}, 0}, {0.5f, 1, {1, 0}, 1}}, segments);
    AddCap(b, 0.5f, 1, true, segments);
    AddCap(b, 0.5f, -1, false, segments);
    return Finish(b, "Cylinder");
}

std::unique_ptr<Mesh> PrimitiveMeshes::Capsule(int segments, int ringsPerCap) {
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 1);
    std::vector<ProfilePoint> profile;
    AddArc(profile, 0.5f, -0.5f, -90, 0, ringsPerCap, 0, 0.25f);
    AddArc(profile, 0.5f, 0.5f, 0, 90, ringsPerCap, 0.75f, 1);
    MeshBuilder b;
    Lathe(b, profile, segments);
    return Finish(b, "Capsule");
}

std::unique_ptr<Mesh> PrimitiveMeshes::Plane() {
    constexpr int CELLS = 10;
    MeshBuilder b;
    // Seen from above, x runs to the right and z upwards.
    for (int i = 0; i < CELLS; ++i) {
        for (int j = 0; j < CELLS; ++j) {
            const Vector2 uvMin{static_cast<float>(i) / CELLS, static_cast<float>(j) / CELLS};
            b.AddFace({i - CELLS * 0.5f, 0, j - CELLS * 0.5f}, Vector3::Right(), Vector3::Forward(), uvMin,
                      uvMin + Vector2{1.0f / CELLS, 1.0f / CELLS});
        }
    }
    return Finish(b, "Plane");
}

std::unique_ptr<Mesh> PrimitiveMeshes::Quad() {
    MeshBuilder b;
    b.AddFace({-0.5f, -0.5f, 0}, Vector3::Right(), Vector3::Up());
    return Finish(b, "Quad");
}

namespace {

std::unique_ptr<Mesh> WithFarStandIn(std::unique_ptr<Mesh> mesh, std::unique_ptr<Mesh> coarse, float pixels) {
    mesh->SetFarStandIn(std::move(coarse), pixels);
    return mesh;
}

} // namespace

// The round shapes that the crowd is made of have about a sixth of the triangles where they look
// small, and a twelfth (capsule) or fifteenth (sphere) where they look tiny. A multiple of four
// segments keeps the bounds the full mesh has, and each limit keeps the outline within a quarter
// of a pixel: bounds of 12 px in radius hold a shape at most 7 px in radius, which twelve
// segments miss by 0.24 px; bounds of 5.5 px hold one of 3.2 px, which eight segments miss by as
// much.
void InstallBuiltinMeshes(Resources& resources) {
    resources.Add("Cube", PrimitiveMeshes::Cube());
    resources.Add("Sphere", WithFarStandIn(PrimitiveMeshes::Sphere(),
                                           WithFarStandIn(PrimitiveMeshes::Sphere(12, 6), PrimitiveMeshes::Sphere(8, 4), 5.5f),
                                           12));
    resources.Add("Cylinder", PrimitiveMeshes::Cylinder());
    resources.Add("Capsule", WithFarStandIn(PrimitiveMeshes::Capsule(),
                                            WithFarStandIn(PrimitiveMeshes::Capsule(12, 3), PrimitiveMeshes::Capsule(8, 2), 5.5f),
                                            12));
    resources.Add("Plane", PrimitiveMeshes::Plane());
    resources.Add("Quad", PrimitiveMeshes::Quad());
}

} // namespace platform
