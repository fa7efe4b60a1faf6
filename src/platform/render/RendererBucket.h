#pragma once
// The still renderers of one stretch of world z, with what their draws need made ready, so that
// a camera pays little more than a copy for each one it sees. The members are kept in runs of
// one mesh and one material, each member's instance (world matrix and colour) in run order, and
// a box around their bounding spheres. Whether each run's members can all still draw in its
// mesh and material (enabled, active, and on which layers) is checked again only after a drawn
// field changed somewhere (DrawChanges). A camera that has the whole box in view takes such a
// run's instances in one copy; one with part of the box in view tests the members' spheres; one
// that sees none of it skips the bucket. A run with a hidden or odd member is looked at member
// by member. The ready data are made again when the membership changes (a member moved, joined
// or left) or a member's mesh or material is no longer its run's.
//
//   bucket.Queue(view);   // per camera, for a bucket whose z the camera's volume spans
#include "platform/core/DrawnField.h"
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
        Color color{};         // the colour in the run's ready instances
        bool colored = false;  // false until they are given one
        // Every member still in the run's mesh and material, enabled and active, on `layers`,
        // when the bucket was last checked.
        bool drawable = false;
        unsigned layers = 0;
        Bounds origins{};      // around the members' positions
        uint32_t first = 0, count = 0;
        uint32_t firstChunk = 0;  // its chunks are chunks[firstChunk...], CHUNK members each
    };
    // A run's members are also taken CHUNK at a time, each chunk with the box around its
    // members' spheres, so that a bucket partly in view tests chunks before members.
    static constexpr uint32_t CHUNK = 8;
    enum class Member { Hidden, Drawn, Odd };

    void Prepare();
    bool Checked() const { return checked && checkedAt == DrawChanges::Count(); }
    void CheckRuns();
    bool MeasureChangedMeshes();  // true when a member's mesh had changed
    void FindRuns();
    void FillRuns();
    Bounds SpheresOf(uint32_t from, uint32_t to) const;  // the box around ordered[from, to)'s spheres
    Run& RunOf(const MeshRenderer& renderer);
    void QueueRun(Run& run, unsigned crossed, CameraView& view);
    void QueueShown(const Run& run, const Mesh* mesh, const Material& material, unsigned crossed, CameraView& view);
    void QueueInChunks(const Run& run, const Mesh& mesh, const Material& material, unsigned crossed, CameraView& view);
    Member Check(const MeshRenderer& renderer, const Run& run, const CameraView& view) const;
    static bool InRun(const MeshRenderer& renderer, const Run& run);
    static bool Shown(const MeshRenderer& renderer);
    void Recolor(Run& run, Color color);

    RendererList list;
    std::vector<Run> runs;
    std::vector<MeshRenderer*> ordered;  // the members run by run
    std::vector<InstanceData> ready;     // ordered[i]'s instance is ready[i]
    std::vector<Bounds> chunks;          // the runs' chunks, run by run
    Bounds box;                          // around the members' spheres
    bool stale = true;
    // The runs' drawable flags hold while no drawn field has changed since checkedAt.
    bool checked = false;
    uint32_t checkedAt = 0;
};

} // namespace platform
