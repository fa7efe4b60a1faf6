#pragma once
// Configures the attribution client with fixed settings and an app token and starts it. Lives on
// a copy of the template "AdjustController". The game's start-up does not create it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/services/AttributionClientObject.h"

namespace KorvelModules::AdjustIO {

class AdjustController final : public platform::Behaviour {
    LIFESPAN_TYPE(AdjustController)
public:
    static AdjustController* Create(const std::string& adjustAppToken);
    static AdjustController* Instance() { return instance.Get(); }

    void Fields(platform::FieldVisitor& f) override;

    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    platform::AttributionLogLevel logLevel = platform::AttributionLogLevel::Info;
    platform::Ref<platform::AttributionClientObject> adjust;

private:
    void Initialize(const std::string& appToken);
    void StartAdjustManually();

    platform::Ref<platform::SceneObject> adjustTemplate;
    static inline platform::Ref<AdjustController> instance;
};

} // namespace KorvelModules::AdjustIO
