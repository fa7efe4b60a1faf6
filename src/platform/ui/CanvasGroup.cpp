/*
 * Folds the canvas groups on an object and its ancestors into one state. The fold starts opaque,
 * interactable and blocking, so an object under no group keeps those values.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/math/Mathf.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Fields(FieldVisitor& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::State::Add(const CanvasGroup& group) {
    alpha *= Mathf::Clamp01(group.alpha);
    interactable = interactable && group.interactable;
    blocksRaycasts = blocksRaycasts && group.blocksRaycasts;
}

CanvasGroup::State CanvasGroup::Composed(const SceneObject& object) {
    State state;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // One object may carry several groups, so each of its components is tested: two alphas of
        // 0.5 give 0.25.
        for (const auto& component : at->Components()) {
            if (const auto* group = ComponentAs<CanvasGroup>(component.get())) state.Add(*group);
        }
    }
    return state;
}

} // namespace platform
