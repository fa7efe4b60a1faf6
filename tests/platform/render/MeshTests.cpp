// The built-in meshes (sizes, winding, normals, the names scene data uses) and the checks a
// mesh makes on geometry handed to it.
#include "platform/data/Resources.h"
#include "platform/data/SceneLoader.h"
#include "support/MathExpect.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>

using namespace platform;
using platform::test::Near;

namespace {

// `name` serves three times: as the name the mesh must carry, as the label in the test list and as
// the suffix of the test's name. `make` is a function so that each test builds a fresh mesh.
struct ShapeCase {
    const char* name;
    std::function<std::unique_ptr<Mesh>()> make;
    Vector3 size;  // of the bounds, centred on the origin
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }

class BuiltinMesh : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(BuiltinMesh, HasTheDocumentedSizeAroundTheOrigin) {
    const std::unique_ptr<Mesh> mesh = GetParam().make();
    EXPECT_EQ(mesh->name, GetParam().name);
    EXPECT_TRUE(Near(mesh->GetBounds().center, Vector3::Zero(), 1e-5f));
    EXPECT_TRUE(Near(mesh->GetBounds().Size(), GetParam().size, 1e-5f));
}

// In these left-handed axes the cross product of the first edge with the second points at the
// viewer who sees the corners run clockwise. For (0, 0, 0), (0, 1, 0), (1, 0, 0) it is (0, 0, -1),
// towards someone at -z looking along +z.
TEST_P(BuiltinMesh, TrianglesWindClockwiseSeenFromTheSideTheirNormalsFace) {
    const std::unique_ptr<Mesh> mesh = GetParam().make();
    ASSERT_GT(mesh->TriangleCount(), 0u);
    const auto& p = mesh->Positions();
    const auto& n = mesh->Normals();
    const auto& index = mesh->Indices();
    for (size_t t = 0; t < index.size(); t += 3) {
        const Vector3 facing = Vector3::Cross(p[index[t + 1]] - p[index[t]], p[index[t + 2]] - p[index[t]]);
        // The cross product's length is twice the triangle's area. Collapsed triangles, which are
        // easy to produce at a sphere's poles, must be caught first, because a zero vector would
        // fail the next check with a misleading message.
        ASSERT_GT(facing.Magnitude(), 1e-7f) << "triangle " << t / 3 << " has no area";
        // The three normals are summed because on a round shape each corner has its own, and the
        // sum stands for the triangle as a whole.
        const Vector3 normal = n[index[t]] + n[index[t + 1]] + n[index[t + 2]];
        ASSERT_GT(Vector3::Dot(facing, normal), 0) << "triangle " << t / 3 << " faces away from its normals";
    }
}

TEST_P(BuiltinMesh, NormalsAreUnitLengthAndPointOutwards) {
    const std::unique_ptr<Mesh> mesh = GetParam().make();
    // Every solid here is convex around its origin; the flat plane and quad have no outside.
    const bool solid = GetParam().size.y > 0 && GetParam().size.z > 0;
    for (size_t i = 0; i < mesh->VertexCount(); ++i) {
        ASSERT_NEAR(mesh->Normals()[i].Magnitude(), 1, 1e-4f) << "vertex " << i;
        if (solid) {
            // The origin lies inside the solid, so an outward normal never points back towards it.
            // A cube corner at (0.5, 0.5, 0.5) with normal (1, 0, 0) gives 0.5.
            ASSERT_GE(Vector3::Dot(mesh->Normals()[i], mesh->Positions()[i]), 0) << "vertex " << i;
        }
    }
}

// The plane lies flat in x and z and the quad stands in x and y. The zero in each size is also
// what makes the outward check skip them.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BuiltinMesh,
    ::testing::Values(ShapeCase{"Cube", [] { return PrimitiveMeshes::Cube(); }, {1, 1, 1}},
                      ShapeCase{"Sphere", [] { return PrimitiveMeshes::Sphere(); }, {1, 1, 1}},
                      ShapeCase{"Cylinder", [] { return PrimitiveMeshes::Cylinder(); }, {1, 2, 1}},
                      ShapeCase{"Capsule", [] { return PrimitiveMeshes::Capsule(); }, {1, 2, 1}},
                      ShapeCase{"Plane", [] { return PrimitiveMeshes::Plane(); }, {10, 0, 10}},
                      ShapeCase{"Quad", [] { return PrimitiveMeshes::Quad(); }, {1, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuiltinMeshes, SphereNormalsPointAwayFromTheCentre) {
    const std::unique_ptr<Mesh> sphere = PrimitiveMeshes::Sphere(12, 8);
    for (size_t i = 0; i < sphere->VertexCount(); ++i) {
        // The radius is 0.5, so doubling a position gives the unit vector from the centre through
        // that vertex.
        ASSERT_TRUE(Near(sphere->Normals()[i], sphere->Positions()[i] * 2, 1e-4f)) << "vertex " << i;
    }
}

// Back is -z, so an unturned quad faces a camera that looks along +z.
TEST(BuiltinMeshes, FacesOfTheFlatShapesPointWhereDocumented) {
    const std::unique_ptr<Mesh> plane = PrimitiveMeshes::Plane(), quad = PrimitiveMeshes::Quad();
    for (const Vector3& normal : plane->Normals()) ASSERT_TRUE(Near(normal, Vector3::Up()));
    for (const Vector3& normal : quad->Normals()) ASSERT_TRUE(Near(normal, Vector3::Back()));
}

TEST(BuiltinMeshes, SceneDataNamesThemWithAnAt) {
    testing_support::TempDir data;
    data.Write("scenes/Shapes.json", R"({"objects": [
        {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "@Capsule"}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "mesh": "@Quad", "enabled": false}]}]})");
    Resources resources(data.Path());
    // Installed before the scene is built, so that the names in its data have meshes to refer to.
    // The "@" belongs to scene data only; Load takes the bare name.
    InstallBuiltinMeshes(resources);
    for (const char* name : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"}) {
        EXPECT_NE(resources.Load<Mesh>(name), nullptr) << name;
    }
    std::vector<std::unique_ptr<SceneObject>> roots;
    ASSERT_TRUE(SceneLoader::BuildScene(data.File("scenes/Shapes.json"), roots, resources));
    ASSERT_EQ(roots.size(), 2u);
    // The pointers are compared, not the contents: the renderer must use the very mesh that the
    // resources hand out and not a copy.
    EXPECT_EQ(roots[0]->GetComponent<MeshRenderer>()->mesh.Get(), resources.Load<Mesh>("Capsule"));
    EXPECT_FALSE(roots[1]->GetComponent<MeshRenderer>()->enabled);
}

// The crowd's round shapes carry a chain of coarser copies of the same size, each for fewer
// pixels than the one before; the others have none.
TEST(BuiltinMeshes, RoundShapesHaveCoarseStandInsOfTheSameSize) {
    testing_support::TempDir data;
    Resources resources(data.Path());
    InstallBuiltinMeshes(resources);
    for (const char* name : {"Sphere", "Capsule"}) {
        const Mesh* mesh = resources.Load<Mesh>(name);
        ASSERT_NE(mesh, nullptr);
        int links = 0;
        // The loop's condition declares `standIn`, so the walk ends at the first mesh that has
        // none. `finer` is the mesh being replaced and then moves one link down.
        for (const Mesh* finer = mesh; const Mesh* standIn = finer->FarStandIn(); finer = standIn, ++links) {
            EXPECT_LT(standIn->TriangleCount() * 2, finer->TriangleCount()) << name << " link " << links;
            EXPECT_TRUE(Near(standIn->GetBounds().Size(), mesh->GetBounds().Size(), 1e-5f)) << name << " link " << links;
            if (standIn->FarStandIn()) {
                EXPECT_LT(standIn->FarStandInPixels(), finer->FarStandInPixels()) << name;
            }
        }
        EXPECT_EQ(links, 2) << name;
        EXPECT_EQ(mesh->FarStandInPixels(), 12) << name;
    }
    for (const char* name : {"Cube", "Cylinder", "Plane", "Quad"}) EXPECT_EQ(resources.Load<Mesh>(name)->FarStandIn(), nullptr) << name;
}

TEST(MeshGeometry, NewGeometryDropsTheStandIn) {
    const std::unique_ptr<Mesh> mesh = PrimitiveMeshes::Sphere();
    mesh->SetFarStandIn(PrimitiveMeshes::Sphere(12, 8), 12);
    ASSERT_TRUE(mesh->SetGeometry({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, {}, {}, {0, 1, 2}));
    EXPECT_EQ(mesh->FarStandIn(), nullptr) << "a stand-in of the old shape would draw the wrong one far away";
}

// The positions are the same three in every case, and each case spoils one of the other lists. An
// empty list of normals or uvs is allowed and is not an error.
struct BadGeometry {
    const char* name;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    const char* message;
};

// Shown by its name where GoogleTest lists the cases.
void PrintTo(const BadGeometry& c, std::ostream* out) { *out << c.name; }

class MeshGeometry : public ::testing::TestWithParam<BadGeometry> {};

TEST_P(MeshGeometry, BadDataIsReportedOnceAndLeavesTheMeshEmpty) {
    testing_support::LogCapture log;
    Mesh mesh;
    mesh.name = "Rail";
    const std::vector<Vector3> triangle{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // Good geometry goes in first, so that the zero counts below show that the old triangle was
    // thrown away and not that the mesh had been empty all along.
    ASSERT_TRUE(mesh.SetGeometry(triangle, {}, {}, {0, 1, 2}));
    const uint32_t version = mesh.Version();
    const BadGeometry& c = GetParam();
    EXPECT_FALSE(mesh.SetGeometry(triangle, c.normals, c.uvs, c.indices));
    EXPECT_EQ(mesh.VertexCount(), 0u);
    EXPECT_EQ(mesh.TriangleCount(), 0u);
    EXPECT_GT(mesh.Version(), version) << "GPU copies must see the change";
    // Exactly one warning, which must carry the mesh's name and the kind of fault, so that bad
    // data can be traced to its mesh.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"Rail\"")) << log.All();
    EXPECT_TRUE(log.Contains(c.message)) << log.All();
}

// With three vertices the valid indices are 0 to 2, so 3 is the first one out of range. In
// IndicesNotInThrees every index is valid and only the count of four is wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshGeometry,
    ::testing::Values(BadGeometry{"TooFewNormals", {{0, 1, 0}}, {}, {0, 1, 2}, "normals"},
                      BadGeometry{"TooManyUvs", {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 1, 2}, "uvs"},
                      BadGeometry{"IndicesNotInThrees", {}, {}, {0, 1, 2, 0}, "multiple of three"},
                      BadGeometry{"IndexPastTheEnd", {}, {}, {0, 1, 3}, "index 3"}),
    [](const auto& info) { return std::string(info.param.name); });

// Missing normals are filled with up and not worked out from the triangle, which really faces
// another way. The bounds take each axis by itself: x from -1 to 3, y from -2 to 4, z from 2 to 6,
// so their corners need not be vertices.
TEST(MeshGeometry, GoodDataFillsMissingNormalsAndUvsAndMeasuresBounds) {
    Mesh mesh;
    ASSERT_TRUE(mesh.SetGeometry({{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}}, {}, {}, {0, 1, 2}));
    EXPECT_EQ(mesh.Normals(), std::vector<Vector3>(3, Vector3::Up()));
    EXPECT_EQ(mesh.Uvs(), std::vector<Vector2>(3, Vector2::Zero()));
    EXPECT_TRUE(Near(mesh.GetBounds().Min(), {-1, -2, 2}));
    EXPECT_TRUE(Near(mesh.GetBounds().Max(), {3, 4, 6}));
}

TEST(MeshGeometry, BuilderFacesTakeTheirNormalFromUpAcrossRight) {
    MeshBuilder builder;
    // The arguments are a corner, the right edge and the up edge. Up across right is (0, 3, 0) ×
    // (0, 0, 2) = (6, 0, 0), which points along +x; the other order would turn the face around.
    builder.AddFace({0, 0, 0}, {0, 0, 2}, {0, 3, 0});  // right along +z, up along +y: faces +x
    Mesh mesh;
    ASSERT_TRUE(builder.Build(mesh));
    // An emptied builder can start on the next mesh without carrying these vertices over.
    EXPECT_EQ(builder.VertexCount(), 0u) << "building empties the builder";
    ASSERT_EQ(mesh.TriangleCount(), 2u);
    for (const Vector3& normal : mesh.Normals()) EXPECT_TRUE(Near(normal, Vector3::Right()));
    EXPECT_TRUE(Near(mesh.GetBounds().Size(), {0, 3, 2}));
}

TEST(RendererBounds, WorldBoundsFollowTheTransform) {
    Runtime runtime;
    const std::unique_ptr<Mesh> cube = PrimitiveMeshes::Cube();
    SceneObject& object = SceneObject::Create("Box");
    object.GetTransform().SetPosition({5, 0, 0});
    object.GetTransform().SetLocalScale({2, 1, 4});
    object.GetTransform().SetEulerAngles({0, 90, 0});  // the long side turns onto x
    auto* renderer = object.AddComponent<MeshRenderer>();
    EXPECT_TRUE(Near(renderer->WorldBounds().Size(), Vector3::Zero())) << "no mesh: a point";
    renderer->mesh = cube.get();
    EXPECT_TRUE(Near(renderer->WorldBounds().center, {5, 0, 0}, 1e-5f));
    // The unit cube is scaled first, to 2 by 1 by 4, and then turned a quarter about y, which
    // swaps x and z: 4 by 1 by 2.
    EXPECT_TRUE(Near(renderer->WorldBounds().Size(), {4, 1, 2}, 1e-5f));
}

} // namespace
