#pragma once
// Base of every screen of the game (start screen, in-run display, end-of-run reward): the root
// behaviour of a view template, next to the CanvasGroup whose alpha is the view's opacity and
// whose interactable and blocksRaycasts flags decide whether it takes input. UIViewController
// copies the template for a view class; the view then lives in the current scene until it
// closes (closeView fades it out and destroys it) or the scene is unloaded.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"

namespace KorvelModules::UI {

class UIView : public platform::Behaviour {
public:
    // Starts the fade-in on the view and returns at once; seconds of scaled time.
    virtual void showView(float animationTime);
    // Stops taking input at once, fades out, then destroys the view's scene object.
    virtual void closeView(float animationTime);
    // Sets the group's input flags to `show` at once, then tweens its alpha 0 -> 1 (show) or
    // 1 -> 0 (close) linearly over animationTime; a closed view is destroyed after the tween.
    virtual platform::Routine showCanvasCr(bool show, float animationTime);

protected:
    void Awake() override;  // fetches canvasGroup; derived views that override it call this first

    platform::Ref<platform::CanvasGroup> canvasGroup;
};

} // namespace KorvelModules::UI
