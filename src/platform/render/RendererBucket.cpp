#include "platform/render/RendererBucket.h"

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BatchQueue.h"
#include "platform/render/CameraView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererIndex.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The box around spheres (or points) taken one by one.
class Span {
public:
    void Take(Vector3 centre, float radius) {
        low = {std::min(low.x, centre.x - radius), std::min(low.y, centre.y - radius), std::min(low.z, centre.z - radius)};
        high = {std::max(high.x, centre.x + radius), std::max(high.y, centre.y + radius), std::max(high.z, centre.z + radius)};
    }
    Bounds Box() const { return Bounds::FromMinMax(low, high); }

private:
    static constexpr float FAR = std::numeric_limits<float>::infinity();
    Vector3 low{FAR, FAR, FAR}, high{-FAR, -FAR, -FAR};
};

// A run's members that draw, in spans of neighbours with one batch call each: the queue leaves
// out the members it is told to and sends what lies between. Without a mesh every member must
// be left out.
class SpanQueue {
public:
    SpanQueue(BatchQueue& target, const Mesh* shape, const Material& look, const InstanceData* instances,
              const Bounds& origins, uint32_t first)
        : batches(target), mesh(shape), material(look), ready(instances), box(origins), start(first) {}
    // Members [from, to) are left out.
    void LeaveOut(uint32_t from, uint32_t to) {
        if (start < from) batches.Add(*mesh, material, ready + start, from - start, box);
        start = to;
    }
    void Finish(uint32_t end) { LeaveOut(end, end); }

private:
    BatchQueue& batches;
    const Mesh* mesh;
    const Material& material;
    const InstanceData* ready;
    const Bounds& box;
    uint32_t start;
};

} // namespace

void RendererList::Insert(MeshRenderer& renderer) {
    RendererPlacement& placement = renderer.placement;
    placement.slot = static_cast<uint32_t>(members.size());
    placement.placed = true;
    members.push_back(&renderer);
}

void RendererList::TakeOut(MeshRenderer& renderer) {
    RendererPlacement& placement = renderer.placement;
    MeshRenderer* last = members.back();
    members[placement.slot] = last;
    last->placement.slot = placement.slot;
    members.pop_back();
    placement.placed = false;
}

void RendererBucket::Insert(MeshRenderer& renderer) {
    list.Insert(renderer);
    stale = true;
}

void RendererBucket::TakeOut(MeshRenderer& renderer) {
    list.TakeOut(renderer);
    stale = true;
}

void RendererBucket::Queue(CameraView& view) {
    if (list.Size() == 0) return;
    Prepare();
    unsigned crossed = 0;
    const Frustum::Overlap overlap = view.frustum.Classify(box, crossed);
    if (!Checked()) {
        // A member's new mesh may reach into view: measured again, the bucket is looked at anew.
        if (overlap == Frustum::Overlap::Outside && MeasureChangedMeshes()) {
            stale = true;
            return Queue(view);
        }
        CheckRuns();
    }
    if (overlap == Frustum::Overlap::Outside) {
        view.culled += list.Size();
        return;
    }
    for (Run& run : runs) QueueRun(run, crossed, view);
}

void RendererBucket::Prepare() {
    if (!stale) return;
    MeasureChangedMeshes();
    FindRuns();
    FillRuns();
    stale = false;
    checked = false;
}

// Which runs a camera may take whole, looked at again only after a drawn field changed.
void RendererBucket::CheckRuns() {
    for (Run& run : runs) {
        run.drawable = true;
        run.layers = 0;
        for (uint32_t i = run.first; i < run.first + run.count; ++i) {
            const MeshRenderer& renderer = *ordered[i];
            run.drawable = run.drawable && InRun(renderer, run) && Shown(renderer);
            run.layers |= Layers::Mask(renderer.GetSceneObject().layer);
        }
    }
    checked = true;
    checkedAt = DrawChanges::Count();
}

// A renderer given another mesh since it was measured is measured again, and the index places
// it again at its next refresh.
bool RendererBucket::MeasureChangedMeshes() {
    bool changed = false;
    for (MeshRenderer* renderer : list.Members()) {
        if (renderer->Placement().mesh.Id() == renderer->mesh.Id()) continue;
        RendererIndex::Shared().MeshChanged(*renderer);
        changed = true;
    }
    return changed;
}

// Each run's size and place, runs in the order their first members come.
void RendererBucket::FindRuns() {
    runs.clear();
    for (const MeshRenderer* renderer : list.Members()) ++RunOf(*renderer).count;
    uint32_t first = 0;
    for (Run& run : runs) {
        run.first = first;
        first += run.count;
        run.count = 0;
    }
}

// The members in run order, each run's in list order, and the boxes around them.
void RendererBucket::FillRuns() {
    ordered.resize(list.Size());
    ready.resize(list.Size());
    Span spheres;
    for (MeshRenderer* renderer : list.Members()) {
        Run& run = RunOf(*renderer);
        const uint32_t i = run.first + run.count++;
        ordered[i] = renderer;
        ready[i].model = renderer->GetTransform().LocalToWorldMatrix();
        const RendererPlacement& placement = renderer->Placement();
        spheres.Take(placement.centre, placement.radius);
    }
    box = spheres.Box();
    chunks.clear();
    for (Run& run : runs) {
        Span origins;
        for (uint32_t i = run.first; i < run.first + run.count; ++i) origins.Take(ready[i].Position(), 0);
        run.origins = origins.Box();
        run.firstChunk = static_cast<uint32_t>(chunks.size());
        for (uint32_t from = run.first; from < run.first + run.count; from += CHUNK) {
            chunks.push_back(SpheresOf(from, std::min(from + CHUNK, run.first + run.count)));
        }
    }
}

Bounds RendererBucket::SpheresOf(uint32_t from, uint32_t to) const {
    Span spheres;
    for (uint32_t i = from; i < to; ++i) spheres.Take(ordered[i]->Placement().centre, ordered[i]->Placement().radius);
    return spheres.Box();
}

RendererBucket::Run& RendererBucket::RunOf(const MeshRenderer& renderer) {
    const ObjectId mesh = renderer.Placement().mesh.Id(), material = renderer.material.Id();
    for (Run& run : runs) {
        if (run.mesh.Id() == mesh && run.material.Id() == material) return run;
    }
    runs.push_back({.mesh = renderer.Placement().mesh, .material = renderer.material});
    return runs.back();
}

// `crossed`: the view volume's planes that the bucket's box reaches across (none: wholly inside).
void RendererBucket::QueueRun(Run& run, unsigned crossed, CameraView& view) {
    const Mesh* mesh = run.mesh.Get();
    const Material& material = view.MaterialOr(run.material.Get());
    if (!run.colored || run.color != material.MainColor()) Recolor(run, material.MainColor());
    const bool allDrawn = mesh && run.drawable && view.SeesLayers(run.layers);
    if (allDrawn && crossed == 0) return view.batches.Add(*mesh, material, &ready[run.first], run.count, run.origins);
    if (allDrawn) return QueueInChunks(run, *mesh, material, crossed, view);
    QueueShown(run, mesh, material, crossed, view);
}

// Every member draws, and the bucket's box crosses the planes in `crossed`: a chunk wholly on
// their inner side is taken whole, one wholly behind one of them left out, and only the members
// of a chunk that they cross are tested, against the planes that cross it.
void RendererBucket::QueueInChunks(const Run& run, const Mesh& mesh, const Material& material, unsigned crossed,
                                   CameraView& view) {
    const uint32_t end = run.first + run.count;
    SpanQueue spans(view.batches, &mesh, material, ready.data(), run.origins, run.first);
    for (uint32_t from = run.first, chunk = run.firstChunk; from < end; from += CHUNK, ++chunk) {
        const uint32_t to = std::min(from + CHUNK, end);
        unsigned chunkCrossed = 0;
        const Frustum::Overlap overlap = view.frustum.Classify(chunks[chunk], chunkCrossed, crossed);
        if (overlap == Frustum::Overlap::Outside) {
            spans.LeaveOut(from, to);
            view.culled += to - from;
        } else if (overlap == Frustum::Overlap::Partly) {
            for (uint32_t i = from; i < to; ++i) {
                if (!view.Meets(ordered[i]->Placement(), chunkCrossed)) spans.LeaveOut(i, i + 1);
            }
        }
    }
    spans.Finish(end);
}

// Member by member, for a run with a hidden or odd member; the odd ones are drawn on their own.
void RendererBucket::QueueShown(const Run& run, const Mesh* mesh, const Material& material, unsigned crossed,
                                CameraView& view) {
    const uint32_t end = run.first + run.count;
    SpanQueue spans(view.batches, mesh, material, ready.data(), run.origins, run.first);
    for (uint32_t i = run.first; i < end; ++i) {
        MeshRenderer& renderer = *ordered[i];
        const Member member = Check(renderer, run, view);
        if (mesh && member == Member::Drawn && (crossed == 0 || view.Meets(renderer.Placement(), crossed))) continue;
        spans.LeaveOut(i, i + 1);
        if (member == Member::Odd) {
            stale = true;
            view.Queue(renderer);
        }
    }
    spans.Finish(end);
}

// Odd: no longer in its run's mesh or material, so the ready data are out of date for it.
RendererBucket::Member RendererBucket::Check(const MeshRenderer& renderer, const Run& run, const CameraView& view) const {
    if (!InRun(renderer, run)) return Member::Odd;
    return Shown(renderer) && view.SeesLayer(renderer.GetSceneObject().layer) ? Member::Drawn : Member::Hidden;
}

bool RendererBucket::InRun(const MeshRenderer& renderer, const Run& run) {
    return renderer.mesh.Id() == run.mesh.Id() && renderer.material.Id() == run.material.Id();
}

// Members are live: the index holds no other renderers.
bool RendererBucket::Shown(const MeshRenderer& renderer) {
    return renderer.enabled && renderer.GetSceneObject().ActiveInHierarchy();
}

void RendererBucket::Recolor(Run& run, Color color) {
    for (uint32_t i = run.first; i < run.first + run.count; ++i) ready[i].color = color;
    run.color = color;
    run.colored = true;
}

} // namespace platform
