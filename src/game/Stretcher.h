#pragma once
// The stretcher: the run-up (the woman lies down, "ready", "go"), the run down the ramp's spline
// gaining speed with the slope, the launch zone test that colours its line, and the launch.
#include "game/LaunchLine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

class Ramp;

class Stretcher final : public platform::Behaviour {
    LIFESPAN_TYPE(Stretcher)
public:
    platform::Ref<LaunchLine> launchLine;
    platform::Ref<platform::Transform> cameraTransform;
    platform::Ref<platform::Transform> womanTransformMid;
    platform::Ref<platform::Transform> womanTransform;
    platform::Ref<platform::MeshRenderer> stretcherLine;
    platform::Color stretcherLinePerfectColor = platform::Color::Green();
    platform::Ref<Ramp> ramp;
    platform::Ref<platform::ParticleEffect> speedLines;
    platform::Ref<platform::Transform> babySpawnTransform;

    bool isRunning = false;
    float speed = 60;
    float speedAcceleration = 140;
    float maxSpeed = 120;
    platform::Vector3 speedV;
    float distanceOnRamp = 15;
    platform::Color stretcherLineStartColor;

    void StartRunning();
    void UpdateTick();  // every frame, from the round hub
    void UpdatePositionOnSpline();
    void ToggleSpeedLinesIfPossible();
    void LaunchBaby(int closeFactor);

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;

private:
    platform::Routine MoveOntoStrecther();
    platform::Routine MoveWoman(platform::Transform* target, float duration);
    platform::Routine ShowStretcherLine();
    platform::Routine WaitToReparentCamera();
    void SetLineColor(platform::Color color);
};
