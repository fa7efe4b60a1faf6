/*
 * Passes balance changes on to the registered bar, whose wobble also refreshes its label.
 */
#include "progression/CurrencyController.h"

#include "progression/CurrencyBar.h"

LIFESPAN_REGISTER_COMPONENT(CurrencyController)

void CurrencyController::Awake() { instance = this; }

// A later registration replaces the earlier one.
void CurrencyController::RegisterCurrencyBar(CurrencyBar* currencyBar) { currentCurrencyBar = currencyBar; }

void CurrencyController::UpdateCurrencyBarIfPossible() {
    if (CurrencyBar* bar = currentCurrencyBar.Get()) bar->Wobble();
}
