#pragma once
// An empty behaviour for tests to start tween routines on.
#include "platform/core/Behaviour.h"

namespace tween_test {

class TweenHost final : public platform::Behaviour {
    LIFESPAN_TYPE(TweenHost)
};

} // namespace tween_test
