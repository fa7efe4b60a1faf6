#pragma once
// Remembers the balance display on screen, so that code which changes the balance can ask for a
// refresh without knowing where the display is. One per game scene.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class CurrencyBar;

class CurrencyController final : public platform::Behaviour {
    LIFESPAN_TYPE(CurrencyController)
public:
    static CurrencyController* Instance() { return instance.Get(); }

    void RegisterCurrencyBar(CurrencyBar* currencyBar);
    void UpdateCurrencyBarIfPossible();  // wobbles the registered bar, if it still exists

    void Awake() override;

private:
    platform::Ref<CurrencyBar> currentCurrencyBar;
    static inline platform::Ref<CurrencyController> instance;
};
