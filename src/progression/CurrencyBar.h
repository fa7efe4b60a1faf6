#pragma once
// The on-screen diamond balance: a label inside a pivot that wobbles when the balance changes.
// Every bar follows the balance's owner, so whatever screen it is on it shows the stored balance.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Curve.h"
#include "platform/ui/TextLabel.h"

class CurrencyBar final : public platform::Behaviour {
    LIFESPAN_TYPE(CurrencyBar)
public:
    platform::Ref<platform::SceneObject> pivot;
    platform::Ref<platform::TextLabel> currencyLabel;
    platform::Curve wobbleCurve;  // 0 the resting size, 1 1.2 times it
    platform::Vector3 startScale;

    void UpdateDiamondLabel();
    void Wobble();

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;

private:
    platform::Routine WobbleCr();
};
