/*
 * Start draws the delay and looks up the animator; Update adds up frame time and, once the sum
 * passes the delay, disables the animator if there is one.
 */
#include "scenery/RagDoll.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

LIFESPAN_REGISTER_COMPONENT(RagDoll)

void RagDoll::Start() {
    time = platform::Rng().Range(1.0f, 4.0f);
    animator = GetComponent<platform::Animator>();
    if (!animator) platform::Log::Warning("RagDoll on \"" + GetSceneObject().name + "\" has no Animator to switch off");
}

void RagDoll::Update() {
    counter += platform::Time::DeltaTime();
    if (time < counter && animator) animator->SetEnabled(false);
}
