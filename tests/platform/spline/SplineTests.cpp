/*
 * Checks the Spline curve and the RailTiler that lays copies of a piece mesh along it. A spline
 * node is a position and a direction point; samples are taken by distance along the curve and give
 * location, tangent and rotation. A RailTiler builds one mesh from its spline, piece, scale and
 * offset when it is enabled, and shows it through a MeshRenderer on a holder object. The tests
 * therefore fill in its fields while its object is inactive, or switch it off and on after a
 * change.
 */
#include "platform/core/Runtime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/spline/RailTiler.h"
#include "platform/spline/Spline.h"

#include "support/MathExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

class Splines : public ::testing::Test {
protected:
    // Declared before `spline`, so the runtime exists when that member's initializer creates a
    // scene object.
    Runtime runtime;
    Spline& spline = *SceneObject::Create("ramp").AddComponent<Spline>();
    // Not a straight line despite its name: it drops 10 over a depth of 30 and has level direction
    // points at both ends, which bends it into an S.
    void Straight() { spline.SetNodes({{{0, 10, 0}, {0, 10, 5}}, {{0, 0, 30}, {0, 0, 35}}}); }
};

TEST_F(Splines, AStraightSplineSamplesAlongItsLine) {
    spline.SetNodes({{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 40}, {0, 0, 41}}});
    EXPECT_NEAR(spline.Length(), 40, 1e-3);
    const SplineSample middle = spline.GetSampleAtDistance(15);
    EXPECT_NEAR3(middle.location, {0, 0, 15}, 0.01f);
    EXPECT_NEAR3(middle.rotation * Vector3::Forward(), {0, 0, 1}, 1e-3f);
    EXPECT_NEAR3(middle.rotation * Vector3::Up(), {0, 1, 0}, 1e-3f);
    EXPECT_NEAR3(spline.GetSampleAtDistance(-5).location, {0, 0, 0}, 1e-3f);
    EXPECT_NEAR3(spline.GetSampleAtDistance(100).location, {0, 0, 40}, 1e-3f);  // clamped to the end
}

TEST_F(Splines, ASlopeFacesDownhillAndIsLongerThanItsChordWhenCurved) {
    Straight();
    // The straight distance is the root of 10² + 30², about 31.6. The curve has to be longer.
    const float chord = Vector3::Distance({0, 10, 0}, {0, 0, 30});
    EXPECT_GT(spline.Length(), chord);
    const SplineSample start = spline.GetSampleAtDistance(0);
    EXPECT_NEAR3(start.tangent, {0, 0, 1}, 1e-3f);  // leaves level, towards its direction point
    const SplineSample mid = spline.GetSampleAtDistance(spline.Length() / 2);
    EXPECT_LT(mid.tangent.y, -0.3f) << "heads down in the middle";
    float previous = 0;
    for (float d = 1; d < spline.Length(); d += 1) {  // distance along the curve grows evenly
        // The points are one unit apart along the curve. The straight distance between them falls
        // slightly short of 1 where it bends, hence the tolerance.
        const float step = Vector3::Distance(spline.GetSampleAtDistance(d).location, spline.GetSampleAtDistance(d - 1).location);
        EXPECT_NEAR(step, 1, 0.02f) << d;
        previous = d;
    }
    // Shows that the loop ran at all and did not pass for want of steps.
    EXPECT_GT(previous, 0);
}

TEST_F(Splines, MovingANodeChangesTheCurveAtOnce) {
    Straight();
    const float before = spline.Length();
    const uint32_t version = spline.Version();
    spline.SetNodePosition(0, {0, 50, 0});
    // The direction is a point in the same space as the position, not an offset from it. Left at
    // height 10, it would aim the start steeply down from the new height of 50.
    spline.SetNodeDirection(0, {0, 50, 20});
    EXPECT_GT(spline.Length(), before);
    EXPECT_NE(spline.Version(), version);
    EXPECT_NEAR3(spline.GetSampleAtDistance(0).location, {0, 50, 0}, 1e-3f);
}

TEST_F(Splines, ARailTilerLaysItsRailInAChildAndFollowsChanges) {
    Straight();
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    SceneObject& railObject = SceneObject::Create("railLeft");
    // Filling in the fields of an active object would let the component start before it has a
    // spline and a mesh.
    railObject.SetActive(false);
    auto* rail = railObject.AddComponent<RailTiler>();
    rail->spline = &spline;
    rail->mesh = cube.get();
    rail->scale = {0.2f, 0.2f, 2};
    rail->offset = {-1, 0.5f, 0};
    railObject.SetActive(true);
    ASSERT_NE(rail->Holder(), nullptr);
    // The cube is 1 deep and scaled by 2, so a copy covers 2 units. The count is rounded up so
    // that the last copy reaches the end: any length over 30 and up to 32 takes 16.
    const size_t pieces = static_cast<size_t>(std::ceil(spline.Length() / 2));
    EXPECT_EQ(rail->GeneratedMesh()->VertexCount(), pieces * cube->VertexCount());
    EXPECT_EQ(rail->Holder()->GetComponent<MeshRenderer>()->mesh.Get(), rail->GeneratedMesh());
    const Bounds first = rail->GeneratedMesh()->GetBounds();
    // The cube's left side is at -0.5 × 0.2 = -0.1, and the offset of -1 moves it to -1.1.
    EXPECT_NEAR(first.Min().x, -1.1f, 1e-3) << "shifted sideways by the offset";

    spline.SetNodePosition(0, {0, 40, 0});
    // The fixed step gives the tiler its turn to notice that the spline has changed.
    runtime.StepFixed();
    EXPECT_GT(rail->GeneratedMesh()->VertexCount(), pieces * cube->VertexCount()) << "a longer curve takes more pieces";

    rail->SetEnabled(false);
    DestroyImmediate(rail->Holder());
    rail->SetEnabled(true);
    EXPECT_NE(rail->Holder(), nullptr) << "enabling again makes a fresh holder";
}

// Makes a rail whose object becomes active only when its fields are set, so its mesh is ready on
// return. The rail refers to the spline and the piece without owning them, so both must outlive
// its use; the scene object owns the returned component.
RailTiler& Rail(const std::string& name, Spline& spline, Mesh& piece, Vector3 offset) {
    SceneObject& object = SceneObject::Create(name);
    object.SetActive(false);
    auto* rail = object.AddComponent<RailTiler>();
    rail->spline = &spline;
    rail->mesh = &piece;
    rail->offset = offset;
    object.SetActive(true);
    return *rail;
}

// Every vertex of every piece is the piece's own vertex bent at its depth along the curve, to
// the bit, though a piece shares the work among the vertices that repeat a corner or a normal.
TEST_F(Splines, EachRailVertexIsItsPieceVertexBentAlongTheCurve) {
    spline.SetNodes({{{0, 10, 0}, {3, 8, 5}}, {{2, 0, 30}, {0, 0, 35}}});
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    RailTiler& rail = Rail("bent", spline, *cube, {-1, 0.5f, 0.25f});
    rail.GetSceneObject().GetTransform().SetLocalPosition({4, 1, -2});
    rail.scale = {0.2f, 0.3f, 2};
    // Scale and position were changed after the first build, so switching off and on makes the
    // rail lay itself again with them.
    rail.SetEnabled(false);
    rail.SetEnabled(true);
    const Mesh& built = *rail.GeneratedMesh();
    // Samples are in the spline's space and the mesh is in the holder's, so points go through the
    // world. The rail object was moved, which keeps this from being the identity.
    const Matrix4x4 toHolder = rail.Holder()->GetTransform().WorldToLocalMatrix() * spline.GetTransform().LocalToWorldMatrix();
    // A copy covers the piece's depth times the scale: 1 × 2 = 2 units of curve.
    const float zMin = cube->GetBounds().Min().z, length = (cube->GetBounds().Max().z - zMin) * rail.scale.z;
    const size_t count = cube->VertexCount();
    ASSERT_EQ(built.VertexCount() % count, 0u);
    for (size_t i = 0; i < built.VertexCount(); ++i) {
        const Vector3 p = cube->Positions()[i % count];
        // The whole division i / count is the number of the copy. For copy 3, a vertex on the far
        // face (z = 0.5) lies at 3 × 2 + 1 × 2 = 8. The last copy may reach past the end, where
        // sampling is clamped.
        const SplineSample s = spline.GetSampleAtDistance(static_cast<float>(i / count) * length + (p.z - zMin) * rail.scale.z);
        // The vertex's own depth is already used up as distance along the curve, so only the
        // offset is left for z.
        const Vector3 across{p.x * rail.scale.x + rail.offset.x, p.y * rail.scale.y + rail.offset.y, rail.offset.z};
        const Vector3 position = toHolder.MultiplyPoint3x4(s.location + s.rotation * across);
        const Vector3 normal = toHolder.MultiplyVector(s.rotation * cube->Normals()[i % count]).Normalized();
        // Exact comparison on purpose. Regrouping the sums above, or those in the tiler, can
        // change the last bit and fail here.
        ASSERT_EQ(built.Positions()[i], position) << "vertex " << i;
        ASSERT_EQ(built.Normals()[i], normal) << "vertex " << i;
        ASSERT_EQ(built.Uvs()[i], cube->Uvs()[i % count]) << "vertex " << i;
    }
}

// Triangles of `mesh` whose three corners lie in the plane z = `z` (a straight rail along z).
int TrianglesAtDepth(const Mesh& mesh, float z) {
    int count = 0;
    const auto& i = mesh.Indices();
    const auto at = [&](uint32_t v) { return std::fabs(mesh.Positions()[v].z - z) < 1e-4f; };
    // The three tests give 0 or 1 together, so a triangle with just one or two corners in the
    // plane is not counted.
    for (size_t t = 0; t < i.size(); t += 3) count += at(i[t]) && at(i[t + 1]) && at(i[t + 2]);
    return count;
}

// Where copies meet, their end faces lie face to face inside the rail: a box keeps only the
// rail's first and last faces. A tapered piece, whose ends differ, keeps them all.
TEST_F(Splines, FacesWhereCopiesMeetAreLeftOutWhenThePieceEndsMatch) {
    spline.SetNodes({{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 20}, {0, 0, 21}}});
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    const Mesh& box = *Rail("box", spline, *cube, {}).GeneratedMesh();
    // Only triangles are left out where copies meet; the vertices all stay.
    ASSERT_EQ(box.VertexCount(), 20 * cube->VertexCount());
    // 20 boxes of 12 triangles make 240. Each of the 19 joints loses two faces of 2 triangles, 76
    // in all, which leaves 164.
    EXPECT_EQ(box.TriangleCount(), 20 * 12 - 19 * 4u);
    EXPECT_EQ(TrianglesAtDepth(box, 0), 2) << "the first face stays";
    EXPECT_EQ(TrianglesAtDepth(box, 20), 2) << "the last face stays";
    for (int joint = 1; joint < 20; ++joint) EXPECT_EQ(TrianglesAtDepth(box, static_cast<float>(joint)), 0) << joint;

    std::vector<Vector3> narrowEnd = cube->Positions();
    for (Vector3& p : narrowEnd) {
        // Halving only the far end makes the two ends differ, so one can no longer cover the other
        // completely.
        if (p.z > 0) p = {p.x * 0.5f, p.y * 0.5f, p.z};
    }
    Mesh taper;
    ASSERT_TRUE(taper.SetGeometry(narrowEnd, cube->Normals(), cube->Uvs(), cube->Indices()));
    const Mesh& tapered = *Rail("tapered", spline, taper, {}).GeneratedMesh();
    EXPECT_EQ(tapered.TriangleCount(), 20 * 12u);
    // Two triangles from the narrow end of one copy and two from the wide start of the next.
    EXPECT_EQ(TrianglesAtDepth(tapered, 10), 4) << "a narrow end meets a wide one";
}

TEST_F(Splines, RailsLaidAgainWithTheSameInputsShareTheirMesh) {
    Straight();
    std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    RailTiler& left = Rail("left", spline, *cube, {-1, 0, 0});
    // Remembers the address, because the test is about getting the very same mesh object back, not
    // an equal one.
    const Mesh* laid = left.GeneratedMesh();
    left.SetEnabled(false);
    // The mesh has to outlive the holder that showed it, or the next build could not take it
    // again.
    DestroyImmediate(left.Holder());
    left.SetEnabled(true);
    EXPECT_EQ(left.GeneratedMesh(), laid) << "a fresh holder, as each load of the game scene makes, takes the kept mesh";
    EXPECT_EQ(Rail("left again", spline, *cube, {-1, 0, 0}).GeneratedMesh(), laid);
    RailTiler& right = Rail("right", spline, *cube, {1, 0, 0});
    // Only the offset differs from the left rail, and that is enough to need a mesh of its own.
    EXPECT_NE(right.GeneratedMesh(), laid);
    EXPECT_NEAR(right.GeneratedMesh()->GetBounds().Max().x, 1.5f, 1e-3f);

    const std::vector<Vector3> wider{{-2, -0.5f, -0.5f}, {2, -0.5f, -0.5f}, {-2, -0.5f, 0.5f}};
    // The mesh object stays the same while its geometry changes, so recognising a piece by its
    // address alone would hand out the old rail. The new half width of 2 plus the offset of 1
    // gives 3.
    cube->SetGeometry(wider, {}, {}, {0, 1, 2});
    right.SetEnabled(false);
    right.SetEnabled(true);
    EXPECT_NEAR(right.GeneratedMesh()->GetBounds().Max().x, 3, 1e-3f) << "a changed piece is tiled anew";
}

} // namespace
