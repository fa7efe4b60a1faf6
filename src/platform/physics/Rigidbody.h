#pragma once
// Marks an object whose colliders move: the game moves it by its transform (there is no physics
// simulation), and its colliders are tested for contacts every frame against all others.
#include "platform/core/Component.h"

namespace platform {

class Rigidbody final : public Component {
    LIFESPAN_TYPE(Rigidbody)
public:
    void OnAttach() override;
    void OnDetach() override;
};

} // namespace platform
