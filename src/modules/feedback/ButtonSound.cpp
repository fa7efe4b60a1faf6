/*
 * Subscribes once, in Start, to the first kind of control found on its own object. The handlers
 * hold no state and are added with this component as their owner.
 */
#include "modules/feedback/ButtonSound.h"

#include "modules/feedback/GameSounds.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "toolkit/Dropdown.h"
#include "toolkit/KorvelButton.h"

LIFESPAN_REGISTER_COMPONENT(ButtonSound)

namespace {

void Press() { GameSounds::Play(&SoundDatabase::press); }
void Refused() { GameSounds::Play(&SoundDatabase::refusedPress); }

} // namespace

void ButtonSound::Start() {
    // KorvelButton comes first because it is the one whose refusals are heard too. Only one branch
    // runs, so an object with several of these controls is not subscribed twice.
    if (auto* korvelButton = GetComponent<KorvelButton>()) {
        korvelButton->OnPress.Add(*this, Press);
        korvelButton->OnRefusedPress.Add(*this, Refused);
    } else if (auto* button = GetComponent<platform::Button>()) {
        button->onClick.Add(*this, Press);
    } else if (auto* dropdown = GetComponent<KorvelModules::UI::Dropdown>()) {
        dropdown->OnClick.Add(*this, Press);
    } else {
        platform::Log::Warning("ButtonSound on \"" + GetSceneObject().name + "\" finds no KorvelButton, Button or Dropdown there; it stays silent");
    }
}
