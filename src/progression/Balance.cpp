#include "progression/Balance.h"

#include "platform/math/Mathf.h"
#include "progression/PersistableStateController.h"

Balance* Balance::Instance() {
    PersistableStateController* controller = PersistableStateController::Instance();
    return controller ? &controller->CurrentBalance() : nullptr;
}

int32_t Balance::Amount() const { return controller.State().currency; }

// A balance at the top or bottom of its type stays there rather than wrapping round.
void Balance::Spend(int32_t amount) { Change(platform::Mathf::SaturatingSubtract(Amount(), amount)); }

void Balance::Earn(int32_t amount) { Change(platform::Mathf::SaturatingAdd(Amount(), amount)); }

void Balance::Set(int32_t amount) { Change(amount); }

void Balance::Change(int32_t amount) {
    controller.State().currency = amount;
    controller.Save();
    OnBalanceChanged.Invoke(amount);
}
