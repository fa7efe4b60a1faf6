#pragma once
// The still renderers of one stretch of world z, with what their draws need made ready, so that
// a camera pays little more than a copy for each one it sees. The members are kept in runs of
// one mesh and one material, each member's instance (world matrix and colour) in run order, and
// a box around their bounding spheres. A camera that has the whole box in view takes a run's
// instances in one copy once each member is checked to be still drawable in that run's mesh and
// material; one with part of the box in view tests the members' spheres; one that sees none of
// it skips the bucket. The ready data are made again when the membership changes (a member
// moved, joined or left) or a member's mesh or material is no longer its run's.
//
//   bucket.Queue(view);   // per camera, for a bucket whose z the camera's volume spans
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"
#include "platform/render/RenderDevice.h"

#include <cstdint>
#include <vector>

namespace platform {

class CameraView;
class MeshRenderer;

// Renderers in no particular order, each knowing its place, so that one leaves in a few steps.
class RendererList {
public:
    void Insert(MeshRenderer& renderer);
    void TakeOut(MeshRenderer& renderer);
    const std::vector<MeshRenderer*>& Members() const { return members; }
    size_t Size() const { return members.size(); }

private:
    std::vector<MeshRenderer*> members;  // members[i]'s placement slot is i
};

class RendererBucket {
public:
    void Insert(MeshRenderer& renderer);
    void TakeOut(MeshRenderer& renderer);
    size_t Size() const { return list.Size(); }
    // Queues into the view what it sees of this bucket.
    void Queue(CameraView& view);

private:
    // Members with one mesh (the one each was measured with) and one material (none: the
    // fallback's), at ordered[first, first + count).
    struct Run {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Color color;           // the colour in the run's ready instances
        bool colored = false;  // false until they are given one
        Bounds origins;        // around the members' positions
        uint32_t first = 0, count = 0;
    };
    enum class Member { Hidden, Drawn, Odd };

    void Prepare();
    bool MeasureChangedMeshes();  // true when a member's mesh had changed
    void FindRuns();
    void FillRuns();
    Run& RunOf(const MeshRenderer& renderer);
    void QueueRun(Run& run, unsigned crossed, CameraView& view);
    bool AllDrawn(const Run& run, const CameraView& view) const;
    void QueueShown(const Run& run, const Mesh* mesh, const Material& material, unsigned crossed, CameraView& view);
    Member Check(const MeshRenderer& renderer, const Run& run, const CameraView& view) const;
    void Recolor(Run& run, Color color);

    RendererList list;
    std::vector<Run> runs;
    std::vector<MeshRenderer*> ordered;  // the members run by run
    std::vector<InstanceData> ready;     // ordered[i]'s instance is ready[i]
    Bounds box;                          // around the members' spheres
    bool stale = true;
};

} // namespace platform
