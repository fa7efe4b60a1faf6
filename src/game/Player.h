#pragma once
// The baby: the launch (speed from the upgrades graded by the close factor, a short fly-out, the
// feedback word), the flight step the round hub runs every frame (gravity, steering, bounds,
// attitude or tumble), the ageing (one look per age segment), the landing prediction that places
// the carriage, and the ground and carriage contacts that end the flight.
#include "game/RoundEvents.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleEffect.h"

#include <vector>

class BabyCarriage;

class Player final : public platform::Behaviour {
    LIFESPAN_TYPE(Player)
public:
    platform::Ref<platform::SceneObject> pivot;
    std::vector<platform::Ref<platform::SceneObject>> ageStates;
    platform::Ref<platform::Transform> cameraTransform;
    platform::Ref<platform::ParticleEffect> speedLines;
    platform::Ref<platform::ParticleEffect> puffEffect;
    platform::Ref<BabyCarriage> babyCarriage;

    bool IsFlying() const { return isFlying; }
    platform::Vector3 SpeedV() const { return speedV; }

    float angle = 20;
    float gravityAcceleration = 20;
    platform::Vector3 startPos;
    float maxHeight = 500;
    float maxSpeed = 1800;
    int maxBounces = 1;
    int numberOfBounces = 0;
    float spinSpeed = 200;
    bool hasGravity = true;
    int ageIndex = 0;
    platform::Vector3 onPressViewPoint;
    platform::Vector3 firstPressRunnerPos;
    float controlSpeed = 5;
    platform::Vector2 controlBoundary{-0.5f, 1};
    bool hasPressedDown = false;
    platform::Ref<platform::SceneObject> currentAgeState;
    bool isSpinning = false;
    int launchCloseFactor = 0;
    bool isSliding = false;
    float startShootDistance = 0;
    float hitDistance = 0;

    void StartFlying(int newCloseFactor);
    Launch GetLaunch() const;  // the grade of the last StartFlying
    void UpdateTick();  // every frame, from the round hub
    float GetYearsTraveled() const;
    void SetAgeState(int index);
    platform::Vector3 GetSpeed() const;
    float CalculateHitDistance(float startSpeedY, float startSpeedZ, float startHeight) const;
    void UpdateCarriagePosition();
    void SetRotation();
    void DoInputControl();
    void ToggleSpeedLinesIfPossible();
    void ShowBestLineIfPossible();

    void Fields(platform::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine StartFlyOut();
    platform::Routine SlowDownOnGround(float slowDownTime, bool showLandAnimation);
    platform::Routine WaitAndShowLevelEndedView(bool showLandAnimation);
    RoundResult CountRun();
    void EnterCarriage();
    void TouchGround();
    void LandOnGround();
    void StartSlowDown(float slowDownTime, bool showLandAnimation);
    void FireOnLook(const char* trigger);

    bool isFlying = false;
    platform::Vector3 speedV;
    platform::RoutineHandle slowDown;
    bool roundEnded = false;  // the end of a round happens once, even after a slide into the carriage
};
