/*
 * Carries the baby from launch to landing. The upgrades give a launch speed, the grade trims it,
 * and a short scripted hop hands over to the per-frame step, which moves the baby until the
 * contact code in PlayerLanding.cpp brakes speedV and clears isFlying. The carriage is placed by a
 * closed formula for the same flight, so CalculateHitDistance and UpdateTick must change together.
 * The root transform carries the flight, while attitude and steering are applied to pivot.
 */
#include "game/Player.h"

#include "game/BabyCarriage.h"
#include "game/DistanceLine.h"
#include "game/GameController.h"
#include "game/LevelBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "progression/PersistableState.h"
#include "progression/UpgradeController.h"
#include "toolkit/AnimationHelper.h"

#include <algorithm>
#include <cmath>

using platform::Quaternion;
using platform::Vector3;

namespace {

// The baby lies along its flight; the turn is the same every frame, so it is worked out once.
const Quaternion LYING_DOWN = Quaternion::Euler(90, 0, 0);

} // namespace

// Before the round hub, which hides the baby in its own first step: the baby must subscribe to
// upgrade changes and place the carriage while the scene starts.
LIFESPAN_REGISTER_COMPONENT_ORDERED(Player, -50)

void Player::Fields(platform::FieldVisitor& f) {
    f("pivot", pivot);
    f("ageStates", ageStates);
    f("cameraTransform", cameraTransform);
    f("speedLines", speedLines);
    f("puffEffect", puffEffect);
    f("babyCarriage", babyCarriage);
}

void Player::Awake() {
    // TouchGround puts the baby back to this height at each ground contact.
    startPos = GetTransform().LocalPosition();
    SetAgeState(0);
}

void Player::Start() {
    if (UpgradeController* upgrades = UpgradeController::Instance()) upgrades->OnUpdateProperties.Add(*this, [this] { UpdateCarriagePosition(); });
    UpdateCarriagePosition();
}

void Player::SetAgeState(int index) {
    for (auto& look : ageStates) {
        if (look) look->SetActive(false);
    }
    if (!ageStates.empty()) {
        // An index past the last look keeps the last look, so there may be fewer looks than
        // segments.
        const int k = std::clamp(index, 0, static_cast<int>(ageStates.size()) - 1);
        currentAgeState = ageStates[k];
        if (currentAgeState) currentAgeState->SetActive(true);
        // The trigger fired at landing went to the previous look's animator, so a look that
        // appears during the slide needs its own.
        if (isSliding) FireOnLook("FallStill");
    }
    // Stores the index as given, not the clamped k. UpdateTick compares it with the segment index;
    // a clamped value would differ in each frame past the last look and replay the puff.
    ageIndex = index;
}

void Player::FireOnLook(const char* trigger) {
    if (!currentAgeState) return;
    if (auto* animator = currentAgeState->GetComponentInChildren<platform::Animator>(true)) animator->SetTrigger(trigger);
}

Vector3 Player::GetSpeed() const {
    const float theta = angle * platform::Mathf::Deg2Rad;
    const UpgradeController* upgrades = UpgradeController::Instance();
    // Without upgrades the speed is zero. A length of 100 at the default 20 degrees gives about
    // 34.2 up and 94.0 forward.
    const float length = upgrades ? upgrades->CurrentRampSpeed() + upgrades->CurrentSpeed() : 0;
    return Vector3{0, std::sin(theta), std::cos(theta)} * length;
}

float Player::CalculateHitDistance(float startSpeedY, float startSpeedZ, float startHeight) const {
    const float g = gravityAcceleration;
    const float vz = std::min(startSpeedZ, maxSpeed), vy = startSpeedY;
    // Height gained until gravity has used up vy. If it exceeds maxHeight, the next line lowers
    // the start by the excess, which gives the right fall time. With g 20, vy 200, maxHeight 500
    // and start height 0, rise is 1000, he is -500 and t is (200 + sqrt(20000)) / 20, about 17.07
    // s: 10 s until vy is spent, then 7.07 s falling from 500.
    const float rise = vy * (vy / g) - 0.5f * g * (vy / g) * (vy / g);
    const float he = startHeight + std::min(maxHeight - rise, 0.0f);
    const float t = (vy + std::sqrt(vy * vy + 2 * g * he)) / g;
    return vz * t;
}

void Player::UpdateCarriagePosition() {
    // Assumes a perfect launch, as no grade is known yet; StartFlying repeats the prediction with
    // the trimmed speed.
    const Vector3 v = GetSpeed();
    const Vector3 world = GetTransform().Position();
    startShootDistance = world.z;
    hitDistance = CalculateHitDistance(v.y, v.z, world.y);
    if (!babyCarriage) return;
    babyCarriage->GetTransform().SetPosition({0, 0, startShootDistance + hitDistance});
    babyCarriage->GetSceneObject().SetActive(babyCarriage->GetTransform().LocalPosition().z < 550);
}

void Player::StartFlying(int newCloseFactor) {
    launchCloseFactor = newCloseFactor;
    speedV = GetSpeed();
    // Grade 2 keeps 98 percent of the speed, and grades other than 1 and 2 keep 96: 100 becomes 98
    // or 96.
    if (launchCloseFactor != 1) speedV = speedV * (launchCloseFactor == 2 ? 0.98f : 0.96f);
    SetRotation();
    StartRoutine(StartFlyOut());
    const Vector3 world = GetTransform().Position();
    startShootDistance = world.z;
    hitDistance = CalculateHitDistance(speedV.y, speedV.z, world.y);
    if (babyCarriage) babyCarriage->GetTransform().SetPosition({0, 0, startShootDistance + hitDistance});
}

platform::Routine Player::StartFlyOut() {
    const float theta = angle * platform::Mathf::Deg2Rad;
    const Vector3 from = GetTransform().LocalPosition();
    // One unit along the launch angle in 0.15 s. isFlying is still false, so UpdateTick doesn't
    // move the baby at the same time and ground contacts are ignored.
    co_await AnimationHelper::AnimateLocalPosition(0.15f, &GetTransform(), from, from + Vector3{0, std::sin(theta), std::cos(theta)});
    isFlying = true;
    GameController& hub = *GameController::Instance();
    if (hub.distanceLine) hub.distanceLine->GetSceneObject().SetActive(true);
    hub.events.OnLiftOff.Invoke(GetLaunch());
}

Launch Player::GetLaunch() const {
    return {launchCloseFactor, launchCloseFactor == 1 ? "PERFECT!" : launchCloseFactor == 2 ? "COOL" : "OK"};
}

// The flight step, in a fixed order.
void Player::UpdateTick() {
    if (!isFlying) return;                                                                    // 1
    const float dt = platform::Time::DeltaTime();
    // Landing and the carriage catch turn gravity off; otherwise a downward speed would build up
    // again during the slide.
    if (hasGravity) speedV += Vector3{0, -1, 0} * gravityAcceleration * dt;                   // 2
    // After a carriage catch the pivot hangs centred under the carriage, and steering would pull
    // it out of place.
    if (!isSliding) DoInputControl();                                                         // 3
    platform::Transform& t = GetTransform();
    Vector3 p = t.LocalPosition() + speedV * dt;                                              // 4
    // Holds the position but leaves speedV.y alone: at the ceiling the baby glides until gravity
    // has turned the speed downward. The landing prediction counts on this.
    p.y = std::clamp(p.y, 0.0f, maxHeight);                                                   // 5
    t.SetLocalPosition(p);
    speedV.z = std::clamp(speedV.z, 0.0f, maxSpeed);                                          // 6
    // Set by a bounce in TouchGround and cleared by LandOnGround; in between the baby tumbles
    // instead of facing along its speed.
    if (isSpinning) {                                                                         // 7
        if (pivot) pivot->GetTransform().SetLocalRotation(pivot->GetTransform().LocalRotation() * Quaternion::Euler(spinSpeed * dt, 0, 0));
    } else {
        SetRotation();
    }
    const int i = GameController::Instance()->levelBuilder->GetSegmentIndex(t.LocalPosition());  // 8
    if (i != ageIndex) {
        if (puffEffect) puffEffect->Play();
        SetAgeState(i);
    }
    ToggleSpeedLinesIfPossible();                                                             // 9
    ShowBestLineIfPossible();                                                                 // 10
}

void Player::SetRotation() {
    if (platform::SceneObject* turned = pivot.Get()) {
        turned->GetTransform().SetLocalRotation(Quaternion::LookRotation(speedV, Vector3::Up()) * LYING_DOWN);
    }
}

// Sideways steering by dragging; each new press re-anchors the drag.
void Player::DoInputControl() {
    const bool pressedNow = platform::Input::GetMouseButtonDown(0);
    // Before the first press nothing below has an effect, and most flights are never steered.
    if (!pressedNow && !hasPressedDown) return;
    const platform::Camera* camera = platform::Camera::Main();
    platform::SceneObject* steered = pivot.Get();
    if (!camera || !steered) return;
    const Vector3 p = camera->ScreenToViewportPoint(platform::Input::MousePosition());
    platform::Transform& pivotTransform = steered->GetTransform();
    if (pressedNow) {
        hasPressedDown = true;
        // The anchor is taken in the same frame as the press, so dx starts at 0 and the baby
        // doesn't jump to the finger.
        onPressViewPoint = p;
        firstPressRunnerPos = pivotTransform.LocalPosition();
    }
    const float dx = p.x - onPressViewPoint.x;
    if (!platform::Input::GetMouseButton(0)) return;
    // Offsets are in viewport widths. With the defaults, a drag of 0.1 from x 0 gives 0.5, and a
    // drag of 0.3 gives 1.5, which is cut to 1.
    const float x = std::clamp(firstPressRunnerPos.x + dx * controlSpeed, controlBoundary.x, controlBoundary.y);
    const Vector3 current = pivotTransform.LocalPosition();
    pivotTransform.SetLocalPosition({x, current.y, current.z});
}

void Player::ToggleSpeedLinesIfPossible() {
    platform::ParticleEffect* lines = speedLines.Get();
    if (!lines) return;
    if (GetTransform().LocalPosition().y > 300) {
        // The IsPlaying checks make Play and Stop run on a change of state, not in each frame.
        if (!lines->IsPlaying()) lines->Play();
    } else if (lines->IsPlaying()) {
        lines->Stop();
    }
}

float Player::GetYearsTraveled() const {
    const LevelBuilder& builder = *GameController::Instance()->levelBuilder;
    const auto& segments = builder.LevelSegments();
    if (segments.empty()) return 0;
    const Vector3 p = GetTransform().LocalPosition();
    const int i = builder.GetSegmentIndex(p);
    const LevelSegment& s = *segments[i];
    // The age runs linearly from the previous segment's end age, or 0 in the first one, to this
    // segment's. From 10 to 20 over a length of 200, a baby 50 units in is 12.5. A segment without
    // length gives its starting age.
    const float a0 = i >= 1 ? segments[i - 1]->endAge : 0;
    const float length = s.Length();
    const float f = length > 0 ? (p.z - s.GetTransform().LocalPosition().z) / length : 0;
    return a0 + (s.endAge - a0) * platform::Mathf::Clamp01(f);
}

void Player::ShowBestLineIfPossible() {
    GameController& hub = *GameController::Instance();
    platform::SceneObject* bestLine = hub.bestLine.Get();
    const DistanceLine* distanceLine = hub.distanceLine.Get();
    if (!bestLine || !distanceLine) return;
    const float best = PersistableState::Instance()->bestPosition;
    // The distance line ticks after the baby, so its z here is from the previous frame.
    const float gap = std::fabs(distanceLine->GetTransform().LocalPosition().z - bestLine->GetTransform().LocalPosition().z);
    bestLine->SetActive(gap < 500 && best > 0);
}
