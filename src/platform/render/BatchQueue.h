#pragma once
// Groups what one camera sees into instanced draws: one per mesh for every material without a
// main texture (such materials differ only in their colour, which each instance carries), and
// one per (mesh, material) for the textured ones. Groups are drawn nearest first, by the
// instance nearest the camera, so that the depth test spares the shading of what lies behind
// (the sky backdrop goes last). A large instance counts from the nearest point of its bounding
// sphere: a field reaching under the camera is drawn before the sky it hides, however far away
// its origin is. A group takes runs of instances where they lie (a still bucket's ready ones)
// and keeps single instances itself; the groups and their lists are kept from frame to frame: a
// steady scene allocates nothing.
#include "platform/render/Bounds.h"
#include "platform/render/RenderDevice.h"

#include <vector>

namespace platform {

class BatchQueue {
public:
    // Empties every group, keeping its memory, for a camera at `eye` (world space).
    void Clear(Vector3 eye);
    // One instance, in the material's colour, inside the sphere at `centre` (world space).
    void Add(const Mesh& mesh, const Material& material, const Matrix4x4& model, Vector3 centre, float radius);
    // Instances of one mesh in one material, taken where they lie: they must stay put until
    // Submit (a bucket's run takes one call). `origins` holds their positions, so that a run that
    // cannot hold its group's nearest instance is not searched for it.
    void Add(const Mesh& mesh, const Material& material, const InstanceData* instances, size_t count,
             const Bounds& origins);
    // One DrawInstanced per non-empty group, nearest first (ties in the order the groups were
    // first seen), with the group's first material of the frame; returns how many were drawn.
    int Submit(RenderDevice& device);
    size_t InstanceCount() const;

private:
    // Instances at `first` (null: the group's own singles from `own`), `count` of them.
    struct Piece {
        const InstanceData* first;
        size_t own, count;
    };
    struct Group {
        const Mesh* mesh;
        const Material* textured;  // the material of a textured group; null for the plain one
        const Material* material;  // the first material added this frame
        float nearest;             // squared distance from the eye to its nearest instance
        // This frame's pieces in order, then the singles from placedSingles on.
        std::vector<Piece> pieces;
        std::vector<InstanceData> singles;  // this frame's single instances
        size_t placedSingles;               // singles that are in pieces
        size_t count;                       // instances in all
    };
    Group& Open(const Mesh& mesh, const Material& material);
    Group& GroupFor(const Mesh& mesh, const Material& material);
    Group& FindGroup(const Mesh& mesh, const Material* textured);
    void DropStaleGroups();
    float NearestIn(const InstanceData* instances, size_t count, float nearest) const;

    std::vector<Group> groups;
    std::vector<const Group*> order;          // this frame's drawing order, kept for its memory
    std::vector<InstanceSpan> spans;          // the group being submitted, kept for its memory
    Vector3 eye;
    size_t lastGroup = 0;                     // consecutive renderers usually share a group
};

} // namespace platform
