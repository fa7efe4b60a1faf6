#pragma once
// Brings the analytics client into the process and initialises it once, before the controller's
// first frame. Lives on a copy of the template "AnalyticsController".
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace KorvelModules::Analytics {

class AnalyticsController final : public platform::Behaviour {
    LIFESPAN_TYPE(AnalyticsController)
public:
    static AnalyticsController* Create();
    static AnalyticsController* Instance() { return instance.Get(); }

    void Fields(platform::FieldVisitor& f) override;
    void Start() override;

private:
    void Initialize();
    void InitializeGA();

    platform::Ref<platform::SceneObject> gameAnalyticsTemplate;
    bool gameAnalyticsHasBeenInitialized = false;
    static inline platform::Ref<AnalyticsController> instance;
};

} // namespace KorvelModules::Analytics
