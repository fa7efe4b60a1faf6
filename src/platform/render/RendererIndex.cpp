#include "platform/render/RendererIndex.h"

#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A mover is still again after this many frames without a move (a second at 60 per second).
constexpr uint32_t SETTLE_FRAMES = 60;
// Buckets reach this far either way (a million units); what lies beyond stays loose.
constexpr int32_t MAX_BUCKET = 1 << 16;

} // namespace

RendererIndex& RendererIndex::Shared() {
    static RendererIndex index;
    return index;
}

void RendererIndex::Add(MeshRenderer& renderer) {
    ++count;
    if (awake) Track(renderer);
}

void RendererIndex::Track(MeshRenderer& renderer) {
    renderer.GetTransform().SetWatcher(this);
    Queue(renderer);
}

void RendererIndex::Wake() {
    awake = true;
    for (MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->GetSceneObject().IsLive()) Track(*renderer);
    }
}

void RendererIndex::Remove(MeshRenderer& renderer) {
    RendererPlacement& placement = renderer.placement;
    if (placement.queued) {
        MeshRenderer* last = moved.back();
        moved[placement.queueSlot] = last;
        last->placement.queueSlot = placement.queueSlot;
        moved.pop_back();
        placement.queued = false;
    }
    if (placement.placed) TakeOut(renderer);
    --count;
}

// An inactive object's renderers wait, unmeasured, until it is shown again.
void RendererIndex::WorldMoved(Transform& transform) {
    const SceneObject& object = transform.GetSceneObject();
    if (object.ActiveInHierarchy()) QueueAllOf(object);
}

void RendererIndex::ActivityChanged(Transform& transform) { QueueAllOf(transform.GetSceneObject()); }

void RendererIndex::QueueAllOf(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (MeshRenderer* renderer = ComponentAs<MeshRenderer>(component.get())) Queue(*renderer);
    }
}

void RendererIndex::Queue(MeshRenderer& renderer) {
    if (renderer.placement.queued) return;
    renderer.placement.queued = true;
    renderer.placement.queueSlot = static_cast<uint32_t>(moved.size());
    moved.push_back(&renderer);
}

void RendererIndex::Refresh() {
    if (!awake) Wake();
    ++frame;
    for (MeshRenderer* renderer : moved) Place(*renderer);
    moved.clear();
    Settle();
}

void RendererIndex::Measure(MeshRenderer& renderer) {
    RendererPlacement& placement = renderer.placement;
    const Matrix4x4& model = renderer.GetTransform().LocalToWorldMatrix();
    placement.mesh = renderer.mesh;
    const Mesh* mesh = renderer.mesh.Get();
    const Bounds world = mesh ? mesh->GetBounds().Transformed(model)
                              : Bounds{model.MultiplyPoint3x4(Vector3::Zero()), Vector3::Zero()};
    placement.centre = world.center;
    placement.radius = world.extents.Magnitude();
    placement.extentZ = world.extents.z;
}

// A renderer that joins goes straight into its bucket, since most never move (the track); one
// that moved waits among the loose ones until it has stood still for a while; one on an inactive
// object leaves every list.
void RendererIndex::Place(MeshRenderer& renderer) {
    RendererPlacement& placement = renderer.placement;
    placement.queued = false;
    if (!renderer.GetSceneObject().ActiveInHierarchy()) {
        if (placement.placed) TakeOut(renderer);
        return;
    }
    placement.lastMoved = frame;
    Measure(renderer);
    if (!placement.placed) return Insert(renderer, FitsABucket(placement) ? BucketOfStart(placement) : LOOSE);
    if (placement.bucket == LOOSE) return;
    TakeOut(renderer);
    Insert(renderer, LOOSE);
}

// From the back, so that the renderer swapped into a place taken out has been looked at already.
void RendererIndex::Settle() {
    for (size_t i = loose.Size(); i-- > 0;) {
        MeshRenderer& renderer = *loose.Members()[i];
        const RendererPlacement& placement = renderer.placement;
        if (placement.queued || frame - placement.lastMoved < SETTLE_FRAMES || !FitsABucket(placement)) continue;
        TakeOut(renderer);
        Insert(renderer, BucketOfStart(placement));
    }
}

bool RendererIndex::FitsABucket(const RendererPlacement& placement) {
    const float start = placement.centre.z - placement.extentZ;
    return 2 * placement.extentZ <= BUCKET_LENGTH && std::fabs(start) < MAX_BUCKET * BUCKET_LENGTH;
}

int32_t RendererIndex::BucketOfStart(const RendererPlacement& placement) {
    return BucketOf(placement.centre.z - placement.extentZ);
}

void RendererIndex::Insert(MeshRenderer& renderer, int32_t bucket) {
    renderer.placement.bucket = bucket;
    if (bucket == LOOSE) return loose.Insert(renderer);
    BucketAt(bucket).Insert(renderer);
}

void RendererIndex::TakeOut(MeshRenderer& renderer) {
    const int32_t bucket = renderer.placement.bucket;
    if (bucket == LOOSE) return loose.TakeOut(renderer);
    BucketAt(bucket).TakeOut(renderer);
}

RendererBucket& RendererIndex::BucketAt(int32_t bucket) {
    if (buckets.empty()) firstBucket = bucket;
    if (bucket < firstBucket) {
        buckets.insert(buckets.begin(), static_cast<size_t>(firstBucket - bucket), RendererBucket{});
        firstBucket = bucket;
    }
    const size_t index = static_cast<size_t>(bucket - firstBucket);
    if (index >= buckets.size()) buckets.resize(index + 1);
    return buckets[index];
}

// Clamped a bucket beyond either end of the reach, infinities and all.
int32_t RendererIndex::BucketOf(float z) {
    const float bucket = std::floor(z / BUCKET_LENGTH);
    if (!(bucket > -MAX_BUCKET)) return -MAX_BUCKET - 1;
    if (!(bucket < MAX_BUCKET)) return MAX_BUCKET + 1;
    return static_cast<int32_t>(bucket);
}

// A renderer fits a bucket's length and its bucket holds its lowest z, so it reaches into the
// next bucket at most: the span starts one bucket before zMin's.
void RendererIndex::BucketSpan(float zMin, float zMax, size_t& first, size_t& end) const {
    const int64_t last = static_cast<int64_t>(buckets.size()) + firstBucket - 1;
    const int64_t from = std::max<int64_t>(BucketOf(zMin) - 1, firstBucket);
    const int64_t to = std::min<int64_t>(BucketOf(zMax), last);
    first = static_cast<size_t>(from - firstBucket);
    end = to < from ? first : static_cast<size_t>(to - firstBucket + 1);
}

} // namespace platform
