/*
 * Destroys the whole object a collider belongs to, not just the collider.
 */
#include "scenery/DESTROYER.h"

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

LIFESPAN_REGISTER_COMPONENT(DESTROYER)

void DESTROYER::OnTriggerEnter(platform::Collider& other) { platform::Destroy(&other.GetSceneObject()); }
