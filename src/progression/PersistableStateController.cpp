/*
 * Reads the progress record from the preference store as JSON and writes it back on Save; Create
 * must run before Instance is used.
 */
#include "progression/PersistableStateController.h"

#include "platform/core/Log.h"
#include "platform/data/JsonRecord.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;

void PersistableStateController::Create() {
    instance.reset(new PersistableStateController());
    instance->Load();
}

void PersistableStateController::Load() {
    const std::string text = Prefs::Current().GetString(PERSISTABLE_STATE_KEY, "");
    // Made before the text is checked, so a first run has a record with default values.
    persistableState = PersistableState::MakeFresh();
    if (text.empty()) return;
    std::string error;
    if (platform::FromJson(text, *persistableState, &error)) return;
    // Not this record: start afresh, but keep the text for whoever wants to recover it.
    Prefs::Current().SetString(UNREADABLE_STATE_KEY, text);
    platform::Log::Warning(std::string("the saved progress could not be read (") + error + "); starting afresh, the old text is kept under \"" +
                           UNREADABLE_STATE_KEY + "\"");
    // Drops whatever the failed read may have filled in.
    persistableState = PersistableState::MakeFresh();
}

void PersistableStateController::Save() {
    Prefs::Current().SetString(PERSISTABLE_STATE_KEY, platform::ToJson(*persistableState));
}
