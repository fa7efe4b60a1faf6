// The baby's ground and carriage contacts and the end of its run.
#include "game/BabyCarriage.h"
#include "game/DistanceLine.h"
#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "progression/PersistableStateController.h"
#include "progression/UpgradeController.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

RoundEvents& Events() { return GameController::Instance()->events; }

} // namespace

// The carriage is tested first and by name; any other collider counts as ground. The downward
// speed test ignores contacts while the baby rises from a bounce, and hasGravity ignores the
// ground once it slides.
void Player::OnTriggerEnter(platform::Collider& other) {
    if (other.GetSceneObject().name == "BabyCarriage") {
        EnterCarriage();
    } else if (isFlying && speedV.y <= 0 && hasGravity) {
        TouchGround();
    }
}

void Player::EnterCarriage() {
    if (!babyCarriage || !pivot) return;  // data that lost them (its file said so): the ground ends the flight
    Events().OnCarriageCatch.Invoke();
    babyCarriage->PlaceInCarriage();
    FireOnLook("FallStill");
    pivot->GetTransform().SetParent(babyCarriage->babyTransform.Get(), true);
    pivot->GetTransform().SetLocalPosition(Vector3::Zero());
    pivot->GetTransform().SetLocalRotation(Quaternion::Identity());
    babyCarriage->GetTransform().SetParent(&GetTransform(), true);
    isSliding = true;
    hasGravity = false;
    speedV = {speedV.x, 0, speedV.z};
    StartSlowDown(1, false);
}

void Player::TouchGround() {
    const Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, startPos.y, p.z});
    if (numberOfBounces < maxBounces) {
        Events().OnGroundContact.Invoke(GroundContact::Bounce);
        speedV = Vector3{speedV.x, -speedV.y, speedV.z}.Normalized() * speedV.z * 0.5f;
        isSpinning = true;
        numberOfBounces += 1;
        return;
    }
    Events().OnGroundContact.Invoke(GroundContact::Landing);
    LandOnGround();
}

void Player::LandOnGround() {
    FireOnLook("FallStill");
    if (pivot) pivot->GetTransform().SetLocalRotation(Quaternion::Euler(90, 0, 0));  // data that lost it (its file said so) lies as it is
    const Vector3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, 0.1f, p.z});
    isSpinning = false;
    isSliding = true;
    hasGravity = false;
    speedV = {speedV.x, 0, speedV.z};
    StartSlowDown(0.5f, true);
}

// A slide into the carriage after a ground landing replaces the ground's slow-down instead of
// running a second one beside it.
void Player::StartSlowDown(float slowDownTime, bool showLandAnimation) {
    StopRoutine(slowDown);
    slowDown = StartRoutine(SlowDownOnGround(slowDownTime, showLandAnimation));
}

platform::Routine Player::SlowDownOnGround(float slowDownTime, bool showLandAnimation) {
    // A speed of 100 falls to 50, 25, 12.5 and 6.25, with a wait after each halving: 2 s on the
    // ground, 4 s in the carriage. UpdateTick keeps moving the baby meanwhile, since isFlying is
    // still set.
    while (speedV.z > 10) {
        speedV.z *= 0.5f;
        co_await platform::Wait::Seconds(slowDownTime);
    }
    isFlying = false;
    isSliding = false;
    StartRoutine(WaitAndShowLevelEndedView(showLandAnimation));
}

platform::Routine Player::WaitAndShowLevelEndedView(bool showLandAnimation) {
    if (roundEnded) co_return;
    roundEnded = true;
    const RoundResult result = CountRun();
    Events().OnRoundEnd.Invoke(result);
    if (showLandAnimation) {
        const Vector3 p = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({p.x, 0.1f, p.z});
    }
    if (showLandAnimation && pivot && currentAgeState) {  // a look that data lost shows no landing pose
        const Vector3 pivotPosition = pivot->GetTransform().LocalPosition();
        pivot->GetTransform().SetLocalPosition({pivotPosition.x, currentAgeState->GetTransform().LocalPosition().z, pivotPosition.z});
        FireOnLook("Land");
        pivot->GetTransform().SetLocalRotation(Quaternion::Euler(90, 180, 0));
    }
    co_await platform::Wait::Seconds(1.5f);
    Events().OnRewardDue.Invoke(result);
}

// The run is counted and the best distance kept, saved once for both: nothing can run between them.
RoundResult Player::CountRun() {
    PersistableState& state = *PersistableState::Instance();
    state.totalNumberOfThrows = platform::Mathf::SaturatingAdd(state.totalNumberOfThrows, 1);
    const float lineZ = GameController::Instance()->distanceLine->GetTransform().LocalPosition().z;
    if (lineZ > state.bestPosition) state.bestPosition = lineZ;
    PersistableStateController::Instance()->Save();
    const float distance = GetTransform().LocalPosition().z;
    const UpgradeController* upgrades = UpgradeController::Instance();
    return {distance, GetYearsTraveled(), upgrades ? upgrades->GetIncome(distance) : 0, state.totalNumberOfThrows};
}
