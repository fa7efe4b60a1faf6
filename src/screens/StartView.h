#pragma once
// The start screen: the start button and the three upgrade buttons.
#include "modules/ui/UIView.h"
#include "platform/ui/Button.h"
#include "screens/UpgradeButton.h"

class StartView final : public KorvelModules::UI::UIView {
    LIFESPAN_TYPE(StartView)
public:
    platform::Ref<platform::Button> startLevelButton;
    platform::Ref<UpgradeButton> strengthButton;
    platform::Ref<UpgradeButton> speedButton;
    platform::Ref<UpgradeButton> earningsButton;

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;

private:
    void StartLevelButtonPressed();
};
