#pragma once
// Fades and gates a whole UI subtree. Groups compose down the tree: the alphas of every group on
// an object and above it multiply, and interactable and blocksRaycasts hold only where every
// group above says so. A subtree that does not block raycasts lets presses through to whatever
// is under it; one that blocks but is not interactable catches presses without clicking anything.
//
//   group->alpha = 0.5f;                // the view and everything in it at half opacity
//   group->interactable = false;        // its buttons ignore clicks
#include "platform/core/Component.h"

namespace platform {

class CanvasGroup final : public Component {
    LIFESPAN_TYPE(CanvasGroup)
public:
    float alpha = 1;              // 0 invisible .. 1 opaque
    bool interactable = true;     // controls below may be clicked and selected
    bool blocksRaycasts = true;   // images below take pointer hits

    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        void Add(const CanvasGroup& group);  // folds one more group into the state
    };
    // Every group on the object and above it, composed.
    static State Composed(const SceneObject& object);

    void Fields(FieldVisitor& f) override;
};

} // namespace platform
