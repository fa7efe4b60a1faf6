#include "game/Boot.h"

#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "progression/PersistableStateController.h"

LIFESPAN_REGISTER_COMPONENT(Boot)

void Boot::Fields(platform::FieldVisitor& f) { f("adjustToken", adjustToken); }

void Boot::Start() {
    platform::Application::SetTargetFrameRate(60);
    SetupIntegrations();
    StartGame();
}

void Boot::SetupIntegrations() { PersistableStateController::Create(); }

void Boot::StartGame() { platform::SceneManager::LoadScene(1); }
