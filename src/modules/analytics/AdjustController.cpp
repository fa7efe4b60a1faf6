/*
 * Builds the controller from its template, prepares a client object and starts attribution from
 * it. Create copies the template and calls Initialize, which writes the settings and the token
 * onto the client component. StartAdjustManually then reads them back from that component into the
 * config it hands to the client.
 */
#include "modules/analytics/AdjustController.h"

#include "modules/ServiceTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/data/Field.h"

namespace KorvelModules::AdjustIO {

using platform::AttributionClientObject;

LIFESPAN_REGISTER_COMPONENT(AdjustController)

AdjustController* AdjustController::Create(const std::string& adjustAppToken) {
    auto* controller = KorvelModules::CopyServiceTemplate<AdjustController>("AdjustController");
    controller->Initialize(adjustAppToken);
    return controller;
}

// Just the template reference is visited; the flags and the log level keep their member
// initialisers unless code changes them.
void AdjustController::Fields(platform::FieldVisitor& f) { f("adjustTemplate", adjustTemplate); }

void AdjustController::Initialize(const std::string& appToken) {
    platform::DontDestroyOnLoad(GetSceneObject());
    instance = this;
    platform::SceneObject& client = adjustTemplate ? platform::Instantiate(*adjustTemplate) : platform::SceneObject::Create("Adjust");
    adjust = client.GetComponent<AttributionClientObject>();
    // The template copy may lack the component and the plain fallback object has none, so one is
    // added before the settings are written.
    if (!adjust) adjust = client.AddComponent<AttributionClientObject>();
    adjust->startManually = true;
    adjust->eventBuffering = eventBuffering;
    adjust->sendInBackground = sendInBackground;
    adjust->launchDeferredDeeplink = launchDeferredDeeplink;
    adjust->appToken = appToken;
    adjust->logLevel = logLevel;
    adjust->environment = platform::AttributionEnvironment::Production;
    // Has to come last, because the config is filled from the members of adjust set above.
    StartAdjustManually();
}

void AdjustController::StartAdjustManually() {
    platform::AttributionConfig config;
    config.appToken = adjust->appToken;
    config.environment = adjust->environment;
    // True just for Suppress; the default level, Info, gives false.
    config.allowSuppressLogLevel = adjust->logLevel == platform::AttributionLogLevel::Suppress;
    config.logLevel = adjust->logLevel;
    config.sendInBackground = adjust->sendInBackground;
    config.eventBuffering = adjust->eventBuffering;
    config.launchDeferredDeeplink = adjust->launchDeferredDeeplink;
    platform::AttributionClient::Start(config);
}

} // namespace KorvelModules::AdjustIO
