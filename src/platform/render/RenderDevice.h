#pragma once
// What the scene renderer hands to a graphics backend, and the interface it hands it through.
// One frame is:
//
//   BeginFrame(size)                 once; the whole screen starts cleared
//   BeginCamera(pass)                per camera, lowest depth first: viewport, clear, matrices, light
//     DrawInstanced(batch)...        one instanced draw per mesh (and textured material) seen
//     DrawParticles(batch)           at most once, after the meshes, back to front
//   EndFrame()                       the frame is complete (the window swaps afterwards)
//
// Pointers in a batch are valid only during the call. The GL backend lives in render/gl/;
// NullRenderDevice counts and records for headless runs and tests.
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <span>

namespace platform {

class Material;
class Mesh;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// The light of a frame: one directional light, plus a hemisphere of ambient light that fades
// from `ambientColor` (surfaces facing down) to `skyColor` (surfaces facing up), plus a faint rim
// of sky light on silhouettes. These defaults serve a scene that has no RenderSettings.
struct FrameLighting {
    Vector3 lightDirection{0, -1, 0};     // unit vector: the way the light travels
    Color lightColor{0, 0, 0, 1};         // colour times intensity; black when there is no light
    Color ambientColor{0.44f, 0.45f, 0.5f, 1};
    Color skyColor{0.54f, 0.58f, 0.66f, 1};
    float rimStrength = 0.25f;            // 0 for none
};

struct CameraPass {
    Rect pixelRect;                       // pixels, origin bottom-left
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor;
    Matrix4x4 view, projection;           // GL clip space; the view matrix turns the world right-handed
    Vector3 position, right, up;          // the camera in world space, for lighting and billboards
    FrameLighting lighting;
};

// One instance of a batch: where the mesh is (object to world) and its colour.
struct InstanceData {
    Matrix4x4 model;
    Color color;

    Vector3 Position() const { return {model(0, 3), model(1, 3), model(2, 3)}; }  // world space
};

// Instances that lie side by side where their keeper holds them.
struct InstanceSpan {
    const InstanceData* first = nullptr;
    size_t count = 0;
};

// The material is the batch's: a device samples its main texture, when that is a Texture, at
// uv × MainTextureScale() + MainTextureOffset() and multiplies it into each instance's colour.
// A batch of materials without a main texture names the first of them; each instance's colour
// is its own material's. The instances come in spans, in drawing order, left where they are kept
// (a still bucket keeps its pieces' instances ready): a device that needs one array joins them.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const InstanceSpan> spans;
    size_t count = 0;  // instances over all the spans
};

// One particle as a camera-facing quad: round when `stretch` is zero, otherwise a streak along
// `stretch` (world units, from the centre to the tip).
struct ParticleInstance {
    Vector3 position;
    float size = 0;                       // world units across
    Vector3 stretch;
    float unused = 0;                     // keeps the colour 16-byte aligned for the GPU
    Color color;
};

struct ParticleBatch {
    const ParticleInstance* particles = nullptr;
    size_t count = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual void BeginFrame(int width, int height) = 0;  // pixels of the whole surface, bands included
    virtual void BeginCamera(const CameraPass& pass) = 0;
    virtual void DrawInstanced(const MeshBatch& batch) = 0;
    virtual void DrawParticles(const ParticleBatch& batch) = 0;
    virtual void EndFrame() = 0;
};

} // namespace platform
