/*
 * Builds the routines that move, turn, scale, resize and recolour objects over time. Most of them
 * work out the difference between end and start once, wrap the target with WriteTo and pass the
 * writer to Animate, where v = 0 gives the start and v = 1 the end. Colours and font sizes clamp
 * v, while positions, sizes, scales and rotations use it as it comes, so a curve may overshoot.
 * Shaking and running in parallel are coroutines built on the same pieces.
 */
#include "toolkit/AnimationHelper.h"

#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <memory>
#include <utility>

using platform::Color;
using platform::InlineCurve;
using platform::Quaternion;
using platform::RectTransform;
using platform::Ref;
using platform::Routine;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// How long the move back to the start position takes after a shake.
constexpr float SETTLE_SECONDS = 0.05f;

// The target is looked up on every write, so one destroyed mid-tween is skipped, not written.
template <class T, class Write>
auto WriteTo(T* target, Write write) {
    // The lambda keeps a Ref instead of the raw pointer, and its own copy of write, so it depends
    // on nothing from the caller's frame.
    return [target = Ref<T>(target), write](float v) {
        if (T* live = target.Get()) write(*live, v);
    };
}

// Here distance is end minus start and may be negative. From 1 to 0.2 it is -0.8: v = 0.5 gives
// 0.6, and v = 1.2 is held at 0.2 instead of falling to 0.04.
Color ClampedColor(Color start, Color distance, float v) {
    return start + distance * platform::Mathf::Clamp01(v);
}

// The amount scales the offset, tremor is how far the wave's angle advances as v goes from 0 to 1,
// and phase is the starting angle in radians.
struct Shake {
    float amount, tremor, phase;
};

// v drives both the angle and the size of the swing, so the offset is zero at v = 0, and with
// amount 10 each axis stays within 5 either way at v = 0.5. The factor 0.6 makes y swing at a
// different rate from x; z is not moved.
Vector3 ShakeOffset(const Shake& shake, float v) {
    return {std::sin(shake.phase + shake.tremor * v) * v * shake.amount,
            std::cos(shake.phase + shake.tremor * v * 0.6f) * v * shake.amount, 0};
}

// Each write starts from the fixed startPos, not from the current position, so offsets do not add
// up from frame to frame.
auto ShakeWriter(Ref<Transform> target, Vector3 startPos, Shake shake) {
    return [target, startPos, shake](float v) {
        if (Transform* live = target.Get()) live->SetLocalPosition(startPos + ShakeOffset(shake, v));
    };
}

Routine ShakeThenSettle(float duration, Ref<Transform> target, Vector3 startPos, InlineCurve curve, Shake shake) {
    co_await AnimationHelper::Animate(duration, ShakeWriter(target, startPos, shake), std::move(curve));
    // Looked up again after the wait, since the target may have been destroyed during the shake.
    // The settling move starts from wherever the last write left it, so a curve that does not end
    // at 0 causes no jump.
    Transform* transform = target.Get();
    if (!transform) co_return;
    co_await AnimationHelper::AnimateLocalPosition(SETTLE_SECONDS, transform, transform->LocalPosition(), startPos);
}

// Starts each routine on the host inside a wrapper that lowers a shared count when it finishes,
// then waits frame by frame until the count is 0. Three routines take it from 3 down to 0; an
// empty list finishes without waiting.
Routine RunTogether(Ref<platform::Behaviour> host, std::vector<Routine> routines) {
    // Shared with the wrappers: they run on `host` and outlive this routine if it is stopped.
    auto runCount = std::make_shared<int>(0);
    std::function<void()> countDown = [runCount] { --*runCount; };
    for (Routine& routine : routines) {
        platform::Behaviour* behaviour = host.Get();
        // A host destroyed while the list is being started ends the loop, and the remaining
        // routines are not started.
        if (!behaviour) break;
        // Counted before the start, so a routine that finishes inside StartRoutine still has its
        // own entry to take off.
        ++*runCount;
        behaviour->StartRoutine(AnimationHelper::RunWithCallBack(std::move(routine), countDown));
    }
    while (*runCount > 0) co_await platform::Wait::NextFrame();
}

} // namespace

// The path runs between the two given positions; the transform's current one is not read. As v is
// not clamped, going from 10 to 20 with v = 1.2 gives 22.
Routine AnimationHelper::AnimateLocalPosition(float duration, Transform* transform, Vector3 startPos,
                                              Vector3 endPos, InlineCurve curve) {
    Vector3 distance = endPos - startPos;
    return Animate(duration, WriteTo(transform, [startPos, distance](Transform& t, float v) {
                       t.SetLocalPosition(startPos + distance * v);
                   }), std::move(curve));
}

// Writes the world position, so a parent that moves during the tween does not shift the path.
Routine AnimationHelper::AnimateGlobalPosition(float duration, Transform* transform, Vector3 startPos,
                                               Vector3 endPos, InlineCurve curve) {
    Vector3 distance = endPos - startPos;
    return Animate(duration, WriteTo(transform, [startPos, distance](Transform& t, float v) {
                       t.SetPosition(startPos + distance * v);
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateAnchoredPosition(float duration, RectTransform* rect, Vector2 startPos,
                                                 Vector2 endPos, InlineCurve curve) {
    Vector2 distance = endPos - startPos;
    return Animate(duration, WriteTo(rect, [startPos, distance](RectTransform& r, float v) {
                       r.SetAnchoredPosition(startPos + distance * v);
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateSizeDelta(float duration, RectTransform* rect, Vector2 startSize,
                                          Vector2 endSize, InlineCurve curve) {
    Vector2 distance = endSize - startSize;
    return Animate(duration, WriteTo(rect, [startSize, distance](RectTransform& r, float v) {
                       r.SetSizeDelta(startSize + distance * v);
                   }), std::move(curve));
}

// Each axis has its own difference, so an uneven scale can be animated too.
Routine AnimationHelper::AnimateLocalScale(float duration, Transform* transform, Vector3 startScale,
                                           Vector3 endScale, InlineCurve curve) {
    Vector3 distance = endScale - startScale;
    return Animate(duration, WriteTo(transform, [startScale, distance](Transform& t, float v) {
                       t.SetLocalScale(startScale + distance * v);
                   }), std::move(curve));
}

// The angles are interpolated as plain numbers, not along the shortest turn: 0 to 720 makes two
// full turns, and 350 to 10 goes back through 340 degrees.
Routine AnimationHelper::AnimateLocalEulerAngles(float duration, Transform* transform, Vector3 startAngle,
                                                 Vector3 endAngle, InlineCurve curve) {
    Vector3 distance = endAngle - startAngle;
    return Animate(duration, WriteTo(transform, [startAngle, distance](Transform& t, float v) {
                       t.SetLocalEulerAngles(startAngle + distance * v);
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateGlobalEulerAngles(float duration, Transform* transform, Vector3 startAngle,
                                                  Vector3 endAngle, InlineCurve curve) {
    Vector3 distance = endAngle - startAngle;
    return Animate(duration, WriteTo(transform, [startAngle, distance](Transform& t, float v) {
                       t.SetEulerAngles(startAngle + distance * v);
                   }), std::move(curve));
}

// Interpolates between two orientations, so it cannot express extra full turns; the Euler angle
// version can. The unclamped slerp lets a curve swing past the end rotation.
Routine AnimationHelper::AnimateLocalRotation(float duration, Transform* transform, Quaternion startRotation,
                                              Quaternion endRotation, InlineCurve curve) {
    return Animate(duration, WriteTo(transform, [startRotation, endRotation](Transform& t, float v) {
                       t.SetLocalRotation(Quaternion::SlerpUnclamped(startRotation, endRotation, v));
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateGlobalRotation(float duration, Transform* transform, Quaternion startRotation,
                                               Quaternion endRotation, InlineCurve curve) {
    return Animate(duration, WriteTo(transform, [startRotation, endRotation](Transform& t, float v) {
                       t.SetRotation(Quaternion::SlerpUnclamped(startRotation, endRotation, v));
                   }), std::move(curve));
}

Routine AnimationHelper::ShakeLocalPosition(float duration, Transform* transform, Vector3 startPos, InlineCurve curve,
                                            float amount, float tremor, float phase) {
    // The pointer becomes a Ref before the coroutine is created, so its frame holds no raw pointer
    // across the waits.
    return ShakeThenSettle(duration, Ref<Transform>(transform), startPos, std::move(curve), {amount, tremor, phase});
}

Routine AnimationHelper::AnimateMaterialColor(float duration, platform::Material* material, std::string propertyName,
                                              Color startColor, Color endColor, InlineCurve curve) {
    Color distance = endColor - startColor;
    // The property name moves into the writer, which needs it for every write after this call has
    // returned.
    return Animate(duration, WriteTo(material, [name = std::move(propertyName), startColor, distance](
                                                   platform::Material& m, float v) {
                       m.SetColor(name, ClampedColor(startColor, distance, v));
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateImageColor(float duration, platform::Image* image, Color startColor,
                                           Color endColor, InlineCurve curve) {
    Color distance = endColor - startColor;
    return Animate(duration, WriteTo(image, [startColor, distance](platform::Image& i, float v) {
                       i.SetColor(ClampedColor(startColor, distance, v));
                   }), std::move(curve));
}

Routine AnimationHelper::AnimateTextColor(float duration, platform::TextLabel* text, Color startColor,
                                          Color endColor, InlineCurve curve) {
    Color distance = endColor - startColor;
    return Animate(duration, WriteTo(text, [startColor, distance](platform::TextLabel& l, float v) {
                       l.SetColor(ClampedColor(startColor, distance, v));
                   }), std::move(curve));
}

// Clamped to stay between the two sizes: from 20 to 40, v = -0.1 gives 20, not 18.
Routine AnimationHelper::AnimateFontSize(float duration, platform::TextLabel* text, float startSize, float endSize,
                                         InlineCurve curve) {
    float distance = endSize - startSize;
    return Animate(duration, WriteTo(text, [startSize, distance](platform::TextLabel& l, float v) {
                       l.SetFontSize(startSize + distance * platform::Mathf::Clamp01(v));
                   }), std::move(curve));
}

// Takes the routines by value and moves them on, so the caller gives up ownership of them.
Routine AnimationHelper::AnimateParallel(platform::Behaviour* behaviour, std::vector<Routine> enumerators) {
    return RunTogether(Ref<platform::Behaviour>(behaviour), std::move(enumerators));
}

// The callback runs only after the routine has finished; stopping this wrapper during the wait
// skips it. An empty callback is allowed.
Routine AnimationHelper::RunWithCallBack(Routine enumerator, std::function<void()> whenDone) {
    co_await enumerator;
    if (whenDone) whenDone();
}
