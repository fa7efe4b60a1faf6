/*
 * Creates the persistent controller and starts the analytics client in two steps. Create runs
 * Initialize at once, which publishes the instance and copies the optional template; the client
 * call waits until the runtime calls Start.
 */
#include "modules/analytics/AnalyticsController.h"

#include "modules/ServiceTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/data/Field.h"
#include "platform/services/AnalyticsClient.h"

namespace KorvelModules::Analytics {

LIFESPAN_REGISTER_COMPONENT(AnalyticsController)

AnalyticsController* AnalyticsController::Create() {
    auto* controller = KorvelModules::CopyServiceTemplate<AnalyticsController>("AnalyticsController");
    controller->Initialize();
    return controller;
}

void AnalyticsController::Fields(platform::FieldVisitor& f) { f("gameAnalyticsTemplate", gameAnalyticsTemplate); }

void AnalyticsController::Initialize() {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
    // The template is optional: without one nothing is copied, and Start still initialises the
    // client.
    if (gameAnalyticsTemplate) platform::Instantiate(*gameAnalyticsTemplate);
}

void AnalyticsController::Start() {
    // Once the flag is set, Start leaves the client alone.
    if (gameAnalyticsHasBeenInitialized) return;
    platform::AnalyticsClient::Initialize();
    gameAnalyticsHasBeenInitialized = true;
}

void AnalyticsController::InitializeGA() {
    platform::AnalyticsClient::Initialize();
    gameAnalyticsHasBeenInitialized = true;
}

} // namespace KorvelModules::Analytics
