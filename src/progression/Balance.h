#pragma once
// The one owner of the diamond balance (the saved record's currency). Every change goes through
// it: it is saved at once and announced through OnBalanceChanged, so every balance on screen
// shows the stored one. Made with the saved record by PersistableStateController, for the
// whole process.
#include "platform/core/Event.h"

#include <cstdint>

class PersistableStateController;

class Balance {
public:
    static Balance* Instance();  // empty until PersistableStateController::Create

    int32_t Amount() const;
    void Spend(int32_t amount);  // a price the caller has checked is affordable
    void Earn(int32_t amount);
    void Set(int32_t amount);

    platform::Event<void(int32_t)> OnBalanceChanged;  // the new balance, after it was saved

private:
    friend class PersistableStateController;
    explicit Balance(PersistableStateController& owner) : controller(owner) {}
    void Change(int32_t amount);

    PersistableStateController& controller;
};
