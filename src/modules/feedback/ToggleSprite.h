#pragma once
// Shows the on or the off sprite of a toggle on its button's image.
#include "platform/core/Asset.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace KorvelModules::GameFeedback {

inline void ShowToggleSprite(platform::Button& button, bool on, const platform::Ref<platform::Asset>& onSprite,
                             const platform::Ref<platform::Asset>& offSprite) {
    if (platform::Image* image = button.targetGraphic.Get()) image->SetSprite(on ? onSprite.Get() : offSprite.Get());
}

} // namespace KorvelModules::GameFeedback
