/*
 * Names the progress fields for reading and writing, and keeps track of the current record.
 */
#include "progression/PersistableState.h"

void PersistableState::Fields(platform::FieldVisitor& f) {
    f("currency", currency);
    f("strengthUpgradeLevelIndex", strengthUpgradeLevelIndex);
    f("speedUpgradeLevelIndex", speedUpgradeLevelIndex);
    f("earningsUpgradeLevelIndex", earningsUpgradeLevelIndex);
    f("bestPosition", bestPosition);
    f("totalNumberOfThrows", totalNumberOfThrows);
}

PersistableState::~PersistableState() {
    // When a record is replaced, the new one is already current by the time the old one is
    // destroyed.
    if (instance == this) instance = nullptr;
}

std::unique_ptr<PersistableState> PersistableState::MakeFresh() {
    std::unique_ptr<PersistableState> state(new PersistableState());
    instance = state.get();
    return state;
}
