#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/SetField.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Box {
    Vector3 position, euler, scale, center, size;
};

// The ground piece of a track and the ways a neighbour can differ from it.
const Box kPiece{{0, -0.5f, 100}, {0, 0, 0}, {30, 1, 10}, {0, 0, 0}, {1, 1, 1}};

struct Neighbour {
    const char* what;
    Box box;
};

const Neighbour kNeighbours[] = {
    {"the next piece", {{0, -0.5f, 110}, kPiece.euler, kPiece.scale, kPiece.center, kPiece.size}},
    {"a piece turned a hair", {kPiece.position, {0, 0.001f, 0}, kPiece.scale, kPiece.center, kPiece.size}},
    {"a longer piece", {kPiece.position, kPiece.euler, {30, 1, 11}, kPiece.center, kPiece.size}},
    {"a box off its center", {kPiece.position, kPiece.euler, kPiece.scale, {0, 0.5f, 0}, kPiece.size}},
    {"a thinner box", {kPiece.position, kPiece.euler, kPiece.scale, kPiece.center, {1, 0.5f, 1}}},
};

const BoxCollider& Make(const Box& box) {
    SceneObject& object = SceneObject::Create("box");
    Transform& t = object.GetTransform();
    t.SetLocalPosition(box.position);
    t.SetLocalEulerAngles(box.euler);
    t.SetLocalScale(box.scale);
    auto* collider = object.AddComponent<BoxCollider>();
    collider->size = box.size;
    SetField(*collider, "center", box.center);  // as template data writes it
    return *collider;
}

bool SameBits(const WorldShape& a, const WorldShape& b) {
    bool same = a.isSphere == b.isSphere && Vector3::Identical(a.center, b.center) && Vector3::Identical(a.halfExtents, b.halfExtents) &&
                Vector3::Identical(a.boundsMin, b.boundsMin) && Vector3::Identical(a.boundsMax, b.boundsMax);
    for (int i = 0; i < 3; ++i) same = same && Vector3::Identical(a.axes[i], b.axes[i]);
    return same;
}

// Boxes that share their rotation, scale, center and size share the work on them: each of two
// boxes that differ in one of them must have the same shape, bit for bit, right after the other
// as after a box they share nothing with.
TEST(BoxShape, HasTheSameBitsWhicheverBoxCameBefore) {
    Runtime runtime;
    const BoxCollider& piece = Make(kPiece);
    const BoxCollider& stranger = Make({{5, 5, 5}, {20, 40, 60}, {2, 3, 4}, {1, 1, 1}, {7, 7, 7}});
    const auto afterTheStranger = [&](const BoxCollider& box) {
        (void)stranger.ComputeWorldShape();
        return box.ComputeWorldShape();
    };
    for (const Neighbour& neighbour : kNeighbours) {
        const BoxCollider& box = Make(neighbour.box);
        const WorldShape pieceAlone = afterTheStranger(piece), boxAlone = afterTheStranger(box);
        EXPECT_TRUE(SameBits(piece.ComputeWorldShape(), pieceAlone)) << "the piece after " << neighbour.what;
        EXPECT_TRUE(SameBits(box.ComputeWorldShape(), boxAlone)) << neighbour.what << " after the piece";
    }
}

} // namespace
