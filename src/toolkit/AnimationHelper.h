#pragma once
// Tweens as timed routines. Each function returns a routine that does nothing until it is
// started on a behaviour or awaited; from then on it writes one value per frame, shaped by a
// curve (an empty curve is the straight line, value = time). Positions, scales and angles follow
// the curve past their end when it overshoots; colours and font sizes stop at their end.
//
// Targets should outlive the routine (stop it before destroying its target). A target destroyed
// while its tween runs is skipped, not written, so a forgotten stop does no harm.
//
// Making, starting and advancing a tween takes nothing from the heap: its routine's frame comes
// from the engine's pooled blocks and holds the callback and the curve in place (a curve of more
// than InlineCurve::INLINE_KEYS keys is the exception). AnimateParallel and RunWithCallBack
// allocate their list and callback when they are made.
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/InlineCurve.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

#include <functional>
#include <string>
#include <vector>

class AnimationHelper {
public:
    AnimationHelper() = delete;

    // Moves t from tInitialValue by (frame time / duration) * tDirection each frame, first in the
    // step that starts it, calling lerpFunction(curve(t clamped to 0..1)). Once t has left 0..1
    // it calls lerpFunction once more with the curve's value at the end it passed, and ends.
    // lerpFunction is any callable taking a float; the routine keeps its own copy.
    template <class LerpFunction>
    static platform::Routine Animate(float duration, LerpFunction lerpFunction, platform::InlineCurve curve = {},
                                     float tInitialValue = 0, int tDirection = 1);

    static platform::Routine AnimateLocalPosition(float duration, platform::Transform* transform,
                                                  platform::Vector3 startPos, platform::Vector3 endPos,
                                                  platform::InlineCurve curve = {});
    static platform::Routine AnimateGlobalPosition(float duration, platform::Transform* transform,
                                                   platform::Vector3 startPos, platform::Vector3 endPos,
                                                   platform::InlineCurve curve = {});
    static platform::Routine AnimateAnchoredPosition(float duration, platform::RectTransform* rect,
                                                     platform::Vector2 startPos, platform::Vector2 endPos,
                                                     platform::InlineCurve curve = {});
    static platform::Routine AnimateSizeDelta(float duration, platform::RectTransform* rect,
                                              platform::Vector2 startSize, platform::Vector2 endSize,
                                              platform::InlineCurve curve = {});
    static platform::Routine AnimateLocalScale(float duration, platform::Transform* transform,
                                               platform::Vector3 startScale, platform::Vector3 endScale,
                                               platform::InlineCurve curve = {});

    // Angles in degrees, interpolated per component: 350 to 10 sweeps down through 180.
    static platform::Routine AnimateLocalEulerAngles(float duration, platform::Transform* transform,
                                                     platform::Vector3 startAngle, platform::Vector3 endAngle,
                                                     platform::InlineCurve curve = {});
    static platform::Routine AnimateGlobalEulerAngles(float duration, platform::Transform* transform,
                                                      platform::Vector3 startAngle, platform::Vector3 endAngle,
                                                      platform::InlineCurve curve = {});
    // Spherical, along the shorter way.
    static platform::Routine AnimateLocalRotation(float duration, platform::Transform* transform,
                                                  platform::Quaternion startRotation,
                                                  platform::Quaternion endRotation, platform::InlineCurve curve = {});
    static platform::Routine AnimateGlobalRotation(float duration, platform::Transform* transform,
                                                   platform::Quaternion startRotation,
                                                   platform::Quaternion endRotation, platform::InlineCurve curve = {});

    // Wobbles around startPos for `duration`, the swing growing with the curve's value, then
    // glides back to startPos in 0.05 s. tremor and phase are in radians.
    static platform::Routine ShakeLocalPosition(float duration, platform::Transform* transform,
                                                platform::Vector3 startPos, platform::InlineCurve curve = {},
                                                float amount = 0.2f, float tremor = 15, float phase = 0);

    static platform::Routine AnimateMaterialColor(float duration, platform::Material* material,
                                                  std::string propertyName, platform::Color startColor,
                                                  platform::Color endColor, platform::InlineCurve curve = {});
    static platform::Routine AnimateImageColor(float duration, platform::Image* image,
                                               platform::Color startColor, platform::Color endColor,
                                               platform::InlineCurve curve = {});
    static platform::Routine AnimateTextColor(float duration, platform::TextLabel* text,
                                              platform::Color startColor, platform::Color endColor,
                                              platform::InlineCurve curve = {});
    static platform::Routine AnimateFontSize(float duration, platform::TextLabel* text, float startSize,
                                             float endSize, platform::InlineCurve curve = {});

    // Starts every routine on `behaviour` at once and ends the first frame it finds them all
    // ended. A routine stopped from outside never ends, so this then waits until it is stopped.
    static platform::Routine AnimateParallel(platform::Behaviour* behaviour,
                                             std::vector<platform::Routine> enumerators);
    // Runs the routine nested, then calls whenDone once; never if it is stopped first.
    static platform::Routine RunWithCallBack(platform::Routine enumerator, std::function<void()> whenDone);
};

template <class LerpFunction>
platform::Routine AnimationHelper::Animate(float duration, LerpFunction lerpFunction, platform::InlineCurve curve,
                                           float tInitialValue, int tDirection) {
    float t = tInitialValue;
    while (t >= 0 && t <= 1) {
        t += platform::Time::DeltaTime() / duration * static_cast<float>(tDirection);
        lerpFunction(curve.Evaluate(platform::Mathf::Clamp01(t)));
        co_await platform::Wait::NextFrame();
    }
    // Below 0 ends at the start; above 1, and NaN, end at the end.
    lerpFunction(curve.Evaluate(t < 0 ? 0.0f : 1.0f));
}
