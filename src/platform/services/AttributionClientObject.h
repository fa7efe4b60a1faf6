#pragma once
// The scene object that carries the attribution client: the settings it is given before start.
#include "platform/core/Behaviour.h"
#include "platform/services/AttributionClient.h"

namespace platform {

class AttributionClientObject final : public Behaviour {
    LIFESPAN_TYPE(AttributionClientObject)
public:
    bool startManually = false;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string appToken;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
};

} // namespace platform
