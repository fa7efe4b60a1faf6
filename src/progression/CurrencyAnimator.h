#pragma once
// The flying-diamond effect: diamond copies fly in arcs from one point to another, with sounds
// and a haptic tap at each arrival, and a callback once all have arrived. Positions are local to
// the animator's parent.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector3.h"

#include <functional>

class CurrencyAnimator final : public platform::Behaviour {
    LIFESPAN_TYPE(CurrencyAnimator)
public:
    platform::Ref<platform::SceneObject> currencyTemplate;
    platform::Curve moveCurve;
    platform::Curve moveUpCurve;
    platform::Curve scaleCurve;

    void AnimateDiamonds(platform::Vector3 startPos, platform::Vector3 endPos, std::function<void()> callback, int diamondsGroups);
    void AnimateDiamond(platform::Vector3 startPos, platform::Vector3 endPos, std::function<void()> callback);

    void Fields(platform::FieldVisitor& f) override;

private:
    platform::Routine AnimateDiamondsCr(platform::Vector3 startPos, platform::Vector3 endPos, std::function<void()> callback,
                                        int diamondsGroups, int diamondSubGroups);
    platform::Routine AnimateDiamondCr(float waitTime, float duration, platform::Vector3 startPos, platform::Vector3 endPos);
};
