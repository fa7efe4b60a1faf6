#pragma once
// One of the start screen's three upgrade buttons: shows its upgrade's name, icon and colour,
// the level the next purchase buys and its price (or "Max"), and buys a level on an allowed press.
// At its limit the card looks finished rather than refused: it stands raised and untinted, its
// price tag turns to maxedTagColor and loses its gem.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "progression/UpgradeDatabase.h"
#include "toolkit/KorvelButton.h"

class UpgradeButton final : public platform::Behaviour {
    LIFESPAN_TYPE(UpgradeButton)
public:
    platform::Ref<platform::TextLabel> title;
    platform::Ref<platform::TextLabel> priceText;
    platform::Ref<platform::TextLabel> levelText;
    platform::Ref<platform::Image> backgroundImage;
    platform::Ref<platform::SceneObject> rampIcon;
    platform::Ref<platform::SceneObject> speedIcon;
    platform::Ref<platform::SceneObject> earningsIcon;
    platform::Ref<platform::Material> rampBackgroundMaterial;
    platform::Ref<platform::Material> speedBackgroundMaterial;
    platform::Ref<platform::Material> earningsBackgroundMaterial;
    platform::Ref<platform::Image> priceTag;
    platform::Ref<platform::SceneObject> priceGem;
    platform::Color maxedTagColor = platform::Color::White();

    void Initialize(UpgradeType initUpgradeType);
    UpgradeType GetUpgradeType() const { return upgradeType; }
    KorvelButton* GetKorvelButton() const { return korvelButton.Get(); }

    void Fields(platform::FieldVisitor& f) override;

private:
    void UpdateState();
    void Purchase();
    bool CanPurchase() const;
    void ApplyPresentation();
    void ShowMaxed();

    platform::Ref<KorvelButton> korvelButton;
    UpgradeType upgradeType = UpgradeType::Ramp;
};
