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
    persistableState = PersistableState::MakeFresh();
    if (text.empty()) return;
    std::string error;
    if (platform::FromJson(text, *persistableState, &error)) return;
    // A bad value costs only its field: the others are kept, and so is the text, for whoever
    // wants to recover the rest. Text that is not a record leaves a fresh one.
    Prefs::Current().SetString(UNREADABLE_STATE_KEY, text);
    platform::Log::Warning(std::string("the saved progress could not be read whole (") + error +
                           "); the fields that could be read are kept, the old text under \"" + UNREADABLE_STATE_KEY + "\"");
}

void PersistableStateController::Save() {
    Prefs::Current().SetString(PERSISTABLE_STATE_KEY, platform::ToJson(*persistableState));
}
