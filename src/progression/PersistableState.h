#pragma once
// The player's progress: one record for the whole process, stored as JSON text in the
// preference store by PersistableStateController. Callers change the fields and then call
// PersistableStateController::Instance()->Save() themselves; nothing is saved implicitly.
#include "platform/data/Field.h"

#include <cstdint>
#include <memory>

class PersistableState {
public:
    int32_t currency = 0;
    int32_t strengthUpgradeLevelIndex = 0;
    int32_t speedUpgradeLevelIndex = 0;
    int32_t earningsUpgradeLevelIndex = 0;
    float bestPosition = -1;  // 0 or less: no best run yet
    int32_t totalNumberOfThrows = 0;

    void Fields(platform::FieldVisitor& f);

    // The current record: the one made last. Only the controller makes records.
    static PersistableState* Instance() { return instance; }

    PersistableState(const PersistableState&) = delete;
    PersistableState& operator=(const PersistableState&) = delete;
    ~PersistableState();

private:
    friend class PersistableStateController;
    PersistableState() = default;
    static std::unique_ptr<PersistableState> MakeFresh();

    static inline PersistableState* instance = nullptr;
};
