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
    startLevelButton->onClick.Add(*this, [this] { StartLevelButtonPressed(); });
    strengthButton->Initialize(UpgradeType::Ramp);
    speedButton->Initialize(UpgradeType::Speed);
    earningsButton->Initialize(UpgradeType::Earnings);
}

void StartView::StartLevelButtonPressed() {
    GameController::Instance()->StartLevel();
    platform::Destroy(&GetSceneObject());
}
