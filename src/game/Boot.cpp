/*
 * Sets up what the later scene relies on and then hands over to it. Start runs three steps whose
 * order matters: the frame rate, the controllers, the scene load. Within the set-up, controllers
 * created early are passed as arguments to later ones, so a call can't move above the one that
 * yields its argument.
 */
#include "game/Boot.h"

#include "modules/analytics/AnalyticsController.h"
#include "modules/commands/CommandHandlerController.h"
#include "progression/GameCommandHandler.h"
#include "modules/feedback/SoundController.h"
#include "modules/feedback/VibrationController.h"
#include "modules/recording/ResolutionController.h"
#include "modules/ui/UIViewController.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/data/Field.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/SessionRecorder.h"
#include "progression/PersistableStateController.h"

LIFESPAN_REGISTER_COMPONENT(Boot)

void Boot::Fields(platform::FieldVisitor& f) {
    f("adjustToken", adjustToken);
    f("soundDatabase", soundDatabase);
}

void Boot::Start() {
    platform::Application::SetTargetFrameRate(60);
    SetupIntegrations();
    StartGame();
}

// The services, in the order each needs the ones before it.
void Boot::SetupIntegrations() {
    using namespace KorvelModules;
    auto* commands = CommandHandler::CommandHandlerController::Create();
    Analytics::AnalyticsController::Create();
    GameFeedback::VibrationController::Create(commands);
    GameFeedback::SoundController::Create(soundDatabase.Get());
    auto* views = UI::UIViewController::Create();
    RecordingTools::ResolutionController::Create(views, commands);
    PersistableStateController::Create();
    // Registered on the same controller that the vibration and resolution controllers received
    // above.
    commands->RegisterCommandHandler<GameCommandHandler>();
    platform::SessionRecorder::SetupAndStart(platform::ServiceSettings::Current().sessionRecordingProjectKey);
}

// Must follow SetupIntegrations: GameController::Awake shuts its scene down if the view controller
// or the saved state has no instance.
void Boot::StartGame() { platform::SceneManager::LoadScene(1); }
