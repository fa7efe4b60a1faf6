#include "progression/Balance.h"

#include "progression/PersistableStateController.h"

Balance* Balance::Instance() {
    PersistableStateController* controller = PersistableStateController::Instance();
    return controller ? &controller->CurrentBalance() : nullptr;
}

int32_t Balance::Amount() const { return controller.State().currency; }

void Balance::Spend(int32_t amount) { Change(Amount() - amount); }

void Balance::Earn(int32_t amount) { Change(Amount() + amount); }

void Balance::Set(int32_t amount) { Change(amount); }

void Balance::Change(int32_t amount) {
    controller.State().currency = amount;
    controller.Save();
    OnBalanceChanged.Invoke(amount);
}
