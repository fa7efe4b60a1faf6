/*
 * Runs one upgrade card from press to purchase. Initialize fixes the upgrade type and gives
 * KorvelButton two callbacks, one that buys and one that says whether buying is allowed; presses
 * also refresh the texts. Level and price are read from UpgradeController whenever needed and not
 * stored here, so Initialize must come first to set the type those reads use.
 */
#include "screens/UpgradeButton.h"

#include "modules/ui/AnimatedButton.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "progression/Balance.h"
#include "progression/UpgradeController.h"

LIFESPAN_REGISTER_COMPONENT(UpgradeButton)

void UpgradeButton::Fields(platform::FieldVisitor& f) {
    f("title", title);
    f("priceText", priceText);
    f("levelText", levelText);
    f("backgroundImage", backgroundImage);
    f("rampIcon", rampIcon);
    f("speedIcon", speedIcon);
    f("earningsIcon", earningsIcon);
    f("rampBackgroundMaterial", rampBackgroundMaterial);
    f("speedBackgroundMaterial", speedBackgroundMaterial);
    f("earningsBackgroundMaterial", earningsBackgroundMaterial);
    f("priceTag", priceTag);
    f("priceGem", priceGem);
    f("maxedTagColor", maxedTagColor);
}

void UpgradeButton::Initialize(UpgradeType initUpgradeType) {
    upgradeType = initUpgradeType;
    // The KorvelButton has to be on this same object, as the next lines use it at once.
    korvelButton = GetComponent<KorvelButton>();
    korvelButton->Initialize([this] { Purchase(); }, [this] { return CanPurchase(); });
    korvelButton->OnPress.Add(*this, [this] { UpdateState(); });
    UpdateState();
    ApplyPresentation();
}

void UpgradeButton::UpdateState() {
    const UpgradeController& upgrades = *UpgradeController::Instance();
    const bool maxed = upgrades.IsMaxedOut(upgradeType);
    // At index 4 below the limit the label reads "Level 5"; if 5 is the limit, it still reads
    // "Level 5" once that level is bought.
    const int level = upgrades.GetCurrentLevelIndex(upgradeType);
    // A button whose data lost a label (its file said so) still buys.
    if (levelText) levelText->SetText("Level " + std::to_string(maxed ? level : level + 1));
    if (priceText) priceText->SetText(maxed ? "Max" : std::to_string(upgrades.GetNextBaseUpgradePrice(upgradeType)));
    if (maxed) ShowMaxed();
}

// Works one way: nothing here brings back the gem or the tag's earlier colour.
void UpgradeButton::ShowMaxed() {
    if (auto* look = GetComponent<AnimatedButton>()) look->SetFinished();
    if (priceTag) priceTag->SetColor(maxedTagColor);
    if (priceGem) priceGem->SetActive(false);
}

// The limit is tested before a next price is asked for. A balance equal to the price is enough.
bool UpgradeButton::CanPurchase() const {
    const UpgradeController& upgrades = *UpgradeController::Instance();
    if (upgrades.IsMaxedOut(upgradeType)) return false;
    return Balance::Instance()->Amount() >= upgrades.GetNextBaseUpgradePrice(upgradeType);
}

void UpgradeButton::Purchase() {
    UpgradeController& upgrades = *UpgradeController::Instance();
    // Paid before the level goes up, because afterwards the same call would give the following
    // level's price.
    Balance::Instance()->Spend(upgrades.GetNextBaseUpgradePrice(upgradeType));  // every balance on screen follows
    upgrades.IncreaseLevelIndex(upgradeType);
    upgrades.UpdateProperties();
}

void UpgradeButton::ApplyPresentation() {
    for (auto* icon : {&rampIcon, &speedIcon, &earningsIcon}) {
        if (*icon) (*icon)->SetActive(false);
    }
    struct Row {
        const char* name;
        platform::Ref<platform::SceneObject>& icon;
        platform::Ref<platform::Material>& material;
    };
    const Row rows[] = {{"Ramp", rampIcon, rampBackgroundMaterial},
                        {"Speed", speedIcon, speedBackgroundMaterial},
                        {"Earnings", earningsIcon, earningsBackgroundMaterial}};
    // The enum's number is the row index, so the rows must stay in the order of UpgradeType, and a
    // new type needs a row here.
    const Row& row = rows[static_cast<int>(upgradeType)];
    title->SetText(row.name);
    if (row.icon) row.icon->SetActive(true);
    if (backgroundImage) backgroundImage->SetMaterial(row.material.Get());
}
