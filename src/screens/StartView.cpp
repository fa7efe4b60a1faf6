/*
 * Ties each upgrade button to its upgrade type, and on the start click begins the level and
 * removes the screen.
 */
#include "screens/StartView.h"

#include "game/GameController.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"

LIFESPAN_REGISTER_COMPONENT(StartView)

void StartView::Fields(platform::FieldVisitor& f) {
    f("startLevelButton", startLevelButton);
    f("strengthButton", strengthButton);
    f("speedButton", speedButton);
    f("earningsButton", earningsButton);
}

void StartView::Start() {
    // The strength button buys Ramp levels.
    if (strengthButton) strengthButton->Initialize(UpgradeType::Ramp);
    if (speedButton) speedButton->Initialize(UpgradeType::Speed);
    if (earningsButton) earningsButton->Initialize(UpgradeType::Earnings);
    // A screen whose data lost its start button (its file already said so) starts the run at once.
    if (startLevelButton) startLevelButton->onClick.Add(*this, [this] { StartLevelButtonPressed(); });
    else StartLevelButtonPressed();
}

void StartView::StartLevelButtonPressed() {
    GameController::Instance()->StartLevel();
    // Destroys the whole scene object, not just this component, so it comes last, after the level
    // has been started.
    platform::Destroy(&GetSceneObject());
}
