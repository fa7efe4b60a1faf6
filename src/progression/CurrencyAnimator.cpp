/*
 * Flies copies of a template from one point to another as nested routines. Both public calls start
 * AnimateDiamondsCr, which builds one AnimateDiamondCr per diamond, runs them in parallel and
 * calls back after the last. Each diamond waits out its own delay, then creates, moves and
 * destroys its copy.
 */
#include "progression/CurrencyAnimator.h"

#include "modules/feedback/GameSounds.h"
#include "modules/feedback/VibrationController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/data/Instantiate.h"
#include "toolkit/AnimationHelper.h"

using platform::Vector3;

LIFESPAN_REGISTER_COMPONENT(CurrencyAnimator)

void CurrencyAnimator::Fields(platform::FieldVisitor& f) {
    f("currencyTemplate", currencyTemplate);
    f("moveCurve", moveCurve);
    f("moveUpCurve", moveUpCurve);
    f("scaleCurve", scaleCurve);
}

void CurrencyAnimator::AnimateDiamonds(Vector3 startPos, Vector3 endPos, std::function<void()> callback, int diamondsGroups) {
    StartRoutine(AnimateDiamondsCr(startPos, endPos, std::move(callback), diamondsGroups, 3));
}

void CurrencyAnimator::AnimateDiamond(Vector3 startPos, Vector3 endPos, std::function<void()> callback) {
    StartRoutine(AnimateDiamondsCr(startPos, endPos, std::move(callback), 1, 1));
}

platform::Routine CurrencyAnimator::AnimateDiamondsCr(Vector3 startPos, Vector3 endPos, std::function<void()> callback,
                                                      int diamondsGroups, int diamondSubGroups) {
    std::vector<platform::Routine> diamonds;
    for (int i = 0; i < diamondsGroups; ++i) {
        // Delays grow by 0.1 s along both indices, so groups overlap: two groups of three start at
        // 0, 0.1, 0.2 and 0.1, 0.2, 0.3.
        for (int j = 0; j < diamondSubGroups; ++j) diamonds.push_back(AnimateDiamondCr(0.1f * i + 0.1f * j, 1, startPos, endPos));
    }
    co_await AnimationHelper::AnimateParallel(this, std::move(diamonds));
    if (callback) callback();
}

platform::Routine CurrencyAnimator::AnimateDiamondCr(float waitTime, float duration, Vector3 startPos, Vector3 endPos) {
    co_await platform::Wait::Seconds(waitTime);
    // Placed under the animator's own parent, which is why the start and end points are in that
    // parent's local space.
    platform::SceneObject& diamond = platform::Instantiate(*currencyTemplate, GetTransform().Parent());
    diamond.GetTransform().SetLocalScale(Vector3::One());
    GameSounds::Play(&SoundDatabase::pop);
    const Vector3 m = endPos - startPos;
    // A sideways vector, perpendicular to the path in the xy plane, of random length up to 100 to
    // either side. A path of (300, 400) gives the direction (-0.8, 0.6).
    const Vector3 u = Vector3{-m.y, m.x, 0}.Normalized() * (platform::Rng().Range(-1.0f, 1.0f) * 100);
    // Held as a Ref and tested before each use, since the copy may be destroyed while the routine
    // is suspended.
    platform::Ref<platform::Transform> target(&diamond.GetTransform());
    const platform::Curve up = moveUpCurve;
    std::vector<platform::Routine> moves;
    moves.push_back(AnimationHelper::Animate(duration, [target, startPos, m, u, up](float t) {
        // The straight path plus the sideways bend, which is weighted by the height of moveUpCurve
        // at t.
        if (target) target->SetLocalPosition(startPos + m * t + u * up.Evaluate(t));
    }, moveCurve));
    moves.push_back(AnimationHelper::AnimateLocalScale(duration, &diamond.GetTransform(), Vector3::One(), {1.5f, 1.5f, 1.5f}, scaleCurve));
    co_await AnimationHelper::AnimateParallel(this, std::move(moves));
    GameSounds::Play(&SoundDatabase::diamondCollect);
    if (target) platform::Destroy(&target->GetSceneObject());
    if (auto* vibration = KorvelModules::GameFeedback::VibrationController::Instance()) vibration->PlayVibration(platform::HapticType::LightImpact);
}
