#pragma once
// Where every live mesh renderer is, so that a frame's cost follows what the cameras can see and
// not how much the scene holds. A renderer joins when it joins a live scene and leaves when it is
// destroyed. Its bounding sphere is worked out when it joins and again only after its transform
// tells of a move, so a still track costs nothing from frame to frame.
//
// Still renderers no longer along z than a bucket sit in buckets of world z; the others are
// loose: those that moved in the last second, the long ones (a segment, the ramp's rails) and
// those beyond the buckets' reach. A camera visits the loose ones and the buckets its view
// volume spans along z. A renderer that stands still for a second goes back into its bucket.
//
// A bucket keeps its members' instances ready to draw and a box around them (RendererBucket).
//
// A renderer on an inactive object is in no list and is not measured, however its object moves,
// until the object is active again.
//
// Until the first Refresh the index only counts: a headless run that never draws pays for no
// placing and hears of no moves. The first Refresh takes in every live renderer.
//
// A changed mesh is seen when the renderer is next visited, and it is placed again: a still
// renderer's new mesh shows once a camera looks near where its old one was.
//
//   RendererIndex& index = RendererIndex::Shared();
//   index.Refresh();                                    // once per frame, before the cameras
//   index.ForEachNear(zMin, zMax, visit, visitBucket);  // per camera: visit(MeshRenderer&) for
//                                                       // the loose, visitBucket(RendererBucket&)
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RendererBucket.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class RendererIndex final : public TransformWatcher {
public:
    static constexpr int32_t LOOSE = INT32_MIN;
    static constexpr float BUCKET_LENGTH = 32;  // world units of z

    static RendererIndex& Shared();

    void Add(MeshRenderer& renderer);  // joined a live scene
    // Leaving it. Its transform keeps the index as its watcher: a later move of an object left
    // without renderers finds none to place, which costs less than a search at every removal.
    void Remove(MeshRenderer& renderer);
    // Places again what moved since the last call and settles what has stood still long enough.
    void Refresh();
    // Calls visit(MeshRenderer&) for each loose renderer, then visitBucket(RendererBucket&) for
    // each bucket whose members' spheres may reach world z in [zMin, zMax]; returns how many
    // renderers the two lists hold.
    template <class Visit, class VisitBucket>
    size_t ForEachNear(float zMin, float zMax, Visit&& visit, VisitBucket&& visitBucket);
    // For a visited renderer whose mesh is not the one its sphere was made from: measures it
    // again at once, without moving it between lists, and places it again at the next Refresh.
    void MeshChanged(MeshRenderer& renderer) {
        Measure(renderer);
        Queue(renderer);
    }

    size_t Count() const { return count; }  // renderers in the index
    size_t LooseCount() const { return loose.Size(); }

    void WorldMoved(Transform& transform) override;
    void ActivityChanged(Transform& transform) override;

private:
    using List = std::vector<MeshRenderer*>;

    void Track(MeshRenderer& renderer);
    void Wake();
    void Queue(MeshRenderer& renderer);
    void QueueAllOf(const SceneObject& object);
    static void Measure(MeshRenderer& renderer);
    void Place(MeshRenderer& renderer);
    void Settle();
    static bool FitsABucket(const RendererPlacement& placement);
    static int32_t BucketOfStart(const RendererPlacement& placement);
    void Insert(MeshRenderer& renderer, int32_t bucket);
    void TakeOut(MeshRenderer& renderer);
    RendererBucket& BucketAt(int32_t bucket);
    static int32_t BucketOf(float z);
    void BucketSpan(float zMin, float zMax, size_t& first, size_t& end) const;

    RendererList loose;
    std::vector<RendererBucket> buckets;  // buckets[i] is bucket number firstBucket + i
    int32_t firstBucket = 0;
    List moved;                 // renderers to place again, each once
    uint32_t frame = 0;         // Refresh calls so far
    size_t count = 0;
    bool awake = false;         // Refresh has been called: renderers are tracked
};

template <class Visit, class VisitBucket>
size_t RendererIndex::ForEachNear(float zMin, float zMax, Visit&& visit, VisitBucket&& visitBucket) {
    for (MeshRenderer* renderer : loose.Members()) visit(*renderer);
    size_t visited = loose.Size(), first = 0, end = 0;
    BucketSpan(zMin, zMax, first, end);
    for (size_t b = first; b < end; ++b) {
        visited += buckets[b].Size();
        visitBucket(buckets[b]);
    }
    return visited;
}

} // namespace platform
