/*
 * Carries a round from the start button to the moment the baby leaves. StartRunning begins a
 * coroutine that places the woman, sets isRunning and raises the ready and go events; UpdateTick
 * idles until isRunning is set, and moves the stretcher only once the coroutine has filled speedV
 * too. The position is derived from distanceOnRamp, so UpdatePositionOnSpline can be called again
 * whenever the ramp changes shape. A press in the zone, or running well past the line, clears
 * isRunning and launches.
 */
#include "game/Stretcher.h"

#include "game/CameraFollower.h"
#include "game/GameController.h"
#include "game/Player.h"
#include "game/Ramp.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/input/Input.h"
#include "toolkit/AnimationHelper.h"

#include <algorithm>
#include <cmath>

using platform::Vector3;
using platform::Wait;

namespace {

// The turn from the spline's frame to the stretcher's heading: the same in every frame the
// stretcher follows the spline, so it is worked out once.
const platform::Quaternion SPLINE_TO_STRETCHER = platform::Quaternion::Euler(0, -90, 0);

} // namespace

LIFESPAN_REGISTER_COMPONENT(Stretcher)

void Stretcher::Fields(platform::FieldVisitor& f) {
    f("launchLine", launchLine);
    f("cameraTransform", cameraTransform);
    f("womanTransformMid", womanTransformMid);
    f("womanTransform", womanTransform);
    f("stretcherLine", stretcherLine);
    f("stretcherLinePerfectColor", stretcherLinePerfectColor);
    f("ramp", ramp);
    f("speedLines", speedLines);
    f("babySpawnTransform", babySpawnTransform);
}

// Hides the line until ShowStretcherLine and keeps the material's colour, which UpdateTick puts
// back whenever the close factor is not 1.
void Stretcher::Awake() {
    if (!stretcherLine) return;
    stretcherLine->GetSceneObject().SetActive(false);
    if (stretcherLine->material) stretcherLineStartColor = stretcherLine->material->GetColor("_Color");
}

void Stretcher::StartRunning() { StartRoutine(MoveOntoStrecther()); }

// Without a woman or a place for her (data that lost them, as their files said) the run-up goes on.
platform::Routine Stretcher::MoveWoman(platform::Transform* target, float duration) {
    platform::SceneObject* womanObject = GameController::Instance()->woman.Get();
    if (!womanObject || !target) co_return;
    platform::Transform& woman = womanObject->GetTransform();
    std::vector<platform::Routine> moves;
    // Only local values are copied, so the pose reached is relative to the woman's parent at that
    // moment. Both animations run side by side, and the move takes one duration, not two.
    moves.push_back(AnimationHelper::AnimateLocalPosition(duration, &woman, woman.LocalPosition(), target->LocalPosition()));
    moves.push_back(AnimationHelper::AnimateLocalRotation(duration, &woman, woman.LocalRotation(), target->LocalRotation()));
    co_await AnimationHelper::AnimateParallel(this, std::move(moves));
}

// The run-up; every step begins when the previous wait ends. The stretcher starts to roll 1.7 s
// after the start, and its line fades in 1.2 s after that.
platform::Routine Stretcher::MoveOntoStrecther() {
    GameController& hub = *GameController::Instance();
    auto* animator = hub.woman ? hub.woman->GetComponentInChildren<platform::Animator>() : nullptr;
    if (animator) animator->SetTrigger("GiveBirth");                                                                   // 1
    co_await MoveWoman(womanTransformMid.Get(), 0.3f);                                                                 // 2
    // She becomes the stretcher's child before the second move, so that move is worked out in the
    // stretcher's frame and she rides along afterwards.
    if (hub.woman) hub.woman->GetTransform().SetParent(&GetTransform(), true);                                         // 3
    co_await MoveWoman(womanTransform.Get(), 0.2f);                                                                    // 4
    co_await Wait::Seconds(0.1f);                                                                                      // 5
    // From here UpdateTick tests the launch zone, but the stretcher stands still until speedV is
    // set, 0.35 + 0.6 + 0.15 = 1.1 s later.
    isRunning = true;                                                                                                  // 6
    hub.cameraFollower->ReparentAndFollow(0.5f, &GetSceneObject(), cameraTransform.Get());
    co_await Wait::Seconds(0.35f);
    hub.events.OnReadyShown.Invoke();                                                                                  // 7
    co_await Wait::Seconds(0.6f);
    hub.events.OnGoShown.Invoke();                                                                                     // 8
    co_await Wait::Seconds(0.15f);
    // The camera becomes a sibling of the stretcher, so the stretcher pulls away from it for 0.4
    // s, until the next ReparentAndFollow.
    hub.cameraFollower->GetTransform().SetParent(GetTransform().Parent(), true);                                       // 9
    // This acts as the signal to roll: UpdateTick tests only that its length is above zero and
    // takes the motion itself from speed. At speed 60 and a 0.02 s frame the length is 1.2.
    speedV = Vector3::Forward() * (platform::Time::DeltaTime() * speed);
    co_await Wait::Seconds(0.2f);
    co_await Wait::Seconds(0.2f);
    hub.events.OnReadyGoHidden.Invoke();                                                                               // 10
    hub.cameraFollower->ReparentAndFollow(2, &GetSceneObject(), cameraTransform.Get());
    co_await Wait::Seconds(0.8f);
    StartRoutine(ShowStretcherLine());                                                                                 // 11
}

platform::Routine Stretcher::ShowStretcherLine() {
    if (!stretcherLine) co_return;
    stretcherLine->GetSceneObject().SetActive(true);
    platform::Material* material = stretcherLine->material.Get();
    // Without a material the line still shows, only without the fade.
    if (!material) co_return;
    const platform::Color c = material->GetColor("_Color");
    co_await AnimationHelper::AnimateMaterialColor(0.5f, material, "_Color", {c.r, c.g, c.b, 0}, {c.r, c.g, c.b, 1},
                                                   platform::Curve::EaseInOut());
}

void Stretcher::UpdateTick() {
    if (!isRunning) return;
    if (speedV.Magnitude() > 0) {
        const float dt = platform::Time::DeltaTime();
        // The step uses the speed from before this frame's gain: from 15 at speed 60, a 0.02 s
        // frame leads to 16.2.
        distanceOnRamp += dt * speed;
        float a = GetTransform().LocalEulerAngles().z;
        // Brings the angle into a signed range, so that 350 counts as a tilt of 10 degrees and not
        // of 350.
        if (a > 180) a -= 360;
        // The gain is proportional to the tilt, whichever way it leans. With an acceleration of
        // 140, a tilt of 45 degrees adds 2.8 in a 0.02 s frame, and 10 degrees add about 0.62. On
        // the level the speed stays as it is.
        speed = std::clamp(speed + std::fabs(a) / 45 * speedAcceleration * dt, 0.0f, maxSpeed);
        UpdatePositionOnSpline();
        ToggleSpeedLinesIfPossible();
    }
    if (!stretcherLine || !launchLine) return;  // data that lost them (its file said so): no launch to judge
    const Vector3 line = stretcherLine->GetTransform().Position();
    const int c = launchLine->GetCloseFactor(line);
    SetLineColor(c == 1 ? stretcherLinePerfectColor : stretcherLineStartColor);
    // Without a press the launch still comes once the line is more than 10 units of z beyond the
    // launch line: with that at z 100, past 110. The factor read in this frame goes with it.
    if (line.z > launchLine->GetTransform().Position().z + 10) {
        isRunning = false;
        LaunchBaby(c);
    } else if (c >= 1 && platform::Input::GetMouseButtonDown(0)) {
        // Cleared before the launch, so the next UpdateTick returns at once and cannot launch
        // again. A press while the factor is 0 does not get here and has no effect.
        isRunning = false;
        LaunchBaby(c);
    }
}

void Stretcher::SetLineColor(platform::Color color) {
    if (stretcherLine && stretcherLine->material) stretcherLine->material->SetColor("_Color", color);
}

void Stretcher::UpdatePositionOnSpline() {
    const platform::Spline& spline = *ramp->spline;
    // distanceOnRamp itself is not limited, so the sample is: on a spline 100 long, a distance of
    // 104 samples its end.
    const platform::SplineSample sample = spline.GetSampleAtDistance(std::clamp(distanceOnRamp, 0.0f, spline.Length()));
    platform::Transform& t = GetTransform();
    // Sits one unit off the centre line along the stretcher's own up direction, as it was before
    // the turn below.
    t.SetPosition(sample.location + t.Up());
    const platform::Quaternion heading = sample.rotation * SPLINE_TO_STRETCHER;
    // Each call turns a tenth of the remaining way, which smooths bends: 30 degrees off becomes
    // 27, then 24.3. The resulting tilt feeds the next frame's speed gain.
    t.SetRotation(platform::Quaternion::SlerpUnclamped(t.Rotation(), heading, 0.1f));
}

void Stretcher::ToggleSpeedLinesIfPossible() {
    if (!speedLines) return;
    // With a maximum of 120 the lines show above 70. Asking IsPlaying first means Play and Stop
    // are called on a change, not in each frame.
    if (speed > maxSpeed - 50) {
        if (!speedLines->IsPlaying()) speedLines->Play();
    } else if (speedLines->IsPlaying()) {
        speedLines->Stop();
    }
}

void Stretcher::LaunchBaby(int closeFactor) {
    GameController& hub = *GameController::Instance();
    if (!hub.player) return;  // data that lost the baby (its file said so): nothing to launch
    hub.player->GetSceneObject().SetActive(true);
    if (babySpawnTransform) hub.player->GetTransform().SetPosition(babySpawnTransform->Position());
    // The baby is active and at its spawn place before the flight starts, and the flight starts
    // before the event, whose handlers receive what GetLaunch returns afterwards.
    hub.player->StartFlying(closeFactor);
    StartRoutine(WaitToReparentCamera());
    hub.events.OnLaunch.Invoke(hub.player->GetLaunch());
}

platform::Routine Stretcher::WaitToReparentCamera() {
    co_await Wait::Seconds(0.3f);
    // Camera and player are looked up after the wait, so what exists then decides whether the
    // camera moves over.
    GameController& hub = *GameController::Instance();
    if (hub.cameraFollower && hub.player) {
        hub.cameraFollower->ReparentAndFollow(2, &hub.player->GetSceneObject(), hub.player->cameraTransform.Get());
    }
}
