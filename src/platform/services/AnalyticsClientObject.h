#pragma once
// The scene object that carries the analytics client, copied from a template by the analytics
// service. Like the client it stands for, it lives for the whole process.
#include "platform/core/Behaviour.h"

namespace platform {

class AnalyticsClientObject final : public Behaviour {
    LIFESPAN_TYPE(AnalyticsClientObject)
public:
    void Awake() override;
};

} // namespace platform
