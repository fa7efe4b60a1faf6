/*
 * Builds the service from its template, keeps it across scene loads and publishes it through
 * Instance(). Registration goes straight to the console, so the controller stores no commands
 * itself.
 */
#include "modules/commands/CommandHandlerController.h"

#include "modules/ServiceTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace KorvelModules::CommandHandler {

LIFESPAN_REGISTER_COMPONENT(CommandHandlerController)

CommandHandlerController* CommandHandlerController::Create() {
    auto* controller = KorvelModules::CopyServiceTemplate<CommandHandlerController>("CommandHandlerController");
    controller->Initialize();
    return controller;
}

void CommandHandlerController::Initialize() {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
}

} // namespace KorvelModules::CommandHandler
