#pragma once
// Loads the saved progress once at start-up and writes it back when a caller asks. It knows
// nothing about what the fields mean. A plain service object for the whole process.
#include "progression/Balance.h"
#include "progression/PersistableState.h"

#include <memory>

class PersistableStateController {
public:
    static constexpr const char* PERSISTABLE_STATE_KEY = "PersistableStateKey";
    // Where a stored text that is not a readable record is kept, so that nothing is lost.
    static constexpr const char* UNREADABLE_STATE_KEY = "PersistableStateKey.unreadable";

    // Makes the controller (replacing any earlier one) and loads the record.
    static void Create();
    static PersistableStateController* Instance() { return instance.get(); }

    PersistableState& State() { return *persistableState; }
    Balance& CurrentBalance() { return balance; }  // the balance's one owner; change it only there
    void Save();

private:
    PersistableStateController() = default;
    void Load();

    std::unique_ptr<PersistableState> persistableState;
    Balance balance{*this};
    static inline std::unique_ptr<PersistableStateController> instance;
};
