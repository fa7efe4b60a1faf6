#include "screens/LevelEndedView.h"

#include "game/GameController.h"
#include "game/Player.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/render2d/Texture.h"
#include "progression/UpgradeController.h"

LIFESPAN_REGISTER_COMPONENT(LevelEndedView)

void LevelEndedView::Fields(platform::FieldVisitor& f) {
    f("claimButton", claimButton);
    f("mask", mask);
    f("starBackground", starBackground);
    f("coinAmount", coinAmount);
    f("coinAmountBackCopy", coinAmountBackCopy);
}

void LevelEndedView::Start() {
    if (claimButton) claimButton->onClick.Add(*this, [this] { ClaimButtonClicked(); });
    // The pattern scrolls without end, so it is sampled as a repeating tile.
    platform::Material* material = starBackground ? starBackground->GetMaterial() : nullptr;
    if (auto* stars = material ? dynamic_cast<platform::Texture*>(material->MainTexture()) : nullptr) {
        stars->SetWrap(platform::TextureWrap::Repeat);
    }
    const float z = GameController::Instance()->player->GetTransform().LocalPosition().z;
    coinsToGive = UpgradeController::Instance()->GetIncome(z);
    std::string reward(1, '$');  // not "$" + text: GCC 12 warns falsely of overlapping copies there
    reward += std::to_string(coinsToGive);
    for (platform::TextLabel* label : {coinAmount.Get(), coinAmountBackCopy.Get()}) {
        if (label) label->SetText(reward);
    }
    // A screen whose data lost its button (its file already said so) still pays the round.
    if (!claimButton) ClaimButtonClicked();
}

// The star pattern scrolls along the texture's vertical axis; the offset is not wrapped.
void LevelEndedView::Update() {
    if (mask) mask->SetEnabled(false);
    if (starBackground && starBackground->GetMaterial()) {
        platform::Material& material = *starBackground->GetMaterial();
        // Only y advances: at speed 0.4 a frame of 0.02 seconds adds 0.008.
        const platform::Vector2 offset = material.MainTextureOffset();
        material.SetMainTextureOffset({offset.x, offset.y + starBackgroundSpeed * platform::Time::DeltaTime()});
    }
    if (mask) mask->SetEnabled(true);
}

void LevelEndedView::ClaimButtonClicked() { GameController::Instance()->ClaimReward(coinsToGive); }
