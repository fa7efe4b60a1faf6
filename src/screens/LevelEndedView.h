#pragma once
// The reward screen: the diamonds the run earned over scrolling stars, and the claim button that
// adds them, saves and starts the next round.
#include "modules/ui/UIView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/TextLabel.h"

class LevelEndedView final : public KorvelModules::UI::UIView {
    LIFESPAN_TYPE(LevelEndedView)
public:
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Mask> mask;
    platform::Ref<platform::Image> starBackground;
    platform::Ref<platform::TextLabel> coinAmount;
    platform::Ref<platform::TextLabel> coinAmountBackCopy;
    float starBackgroundSpeed = 0.4f;
    int coinsToGive = 0;

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;
    void Update() override;

private:
    void ClaimButtonClicked();
};
