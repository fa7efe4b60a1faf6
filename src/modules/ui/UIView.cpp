/*
 * Fades a view in or out through one routine, showCanvasCr, which showView and closeView start
 * with opposite flags. Input is switched before the tween begins, and a closing view's scene
 * object is destroyed only after it ends.
 */
#include "modules/ui/UIView.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "toolkit/AnimationHelper.h"

namespace KorvelModules::UI {

void UIView::Awake() {
    canvasGroup = GetComponent<platform::CanvasGroup>();
    if (!canvasGroup) {
        platform::Log::Warning("view \"" + GetSceneObject().name +
                               "\" has no CanvasGroup on its root; it shows and closes without fading");
    }
}

void UIView::showView(float animationTime) { StartRoutine(showCanvasCr(true, animationTime)); }

void UIView::closeView(float animationTime) { StartRoutine(showCanvasCr(false, animationTime)); }

platform::Routine UIView::showCanvasCr(bool show, float animationTime) {
    if (platform::CanvasGroup* group = canvasGroup.Get()) {
        group->interactable = show;
        group->blocksRaycasts = show;
    }
    // The tween holds its own Ref and tests it at each step, so without a group the steps do
    // nothing and a close still goes on to Destroy.
    auto setAlpha = [group = canvasGroup](float alpha) {
        if (group) group->alpha = alpha;
    };
    co_await AnimationHelper::Animate(animationTime, setAlpha, {}, show ? 0.0f : 1.0f, show ? 1 : -1);
    if (!show) platform::Destroy(&GetSceneObject());
}

} // namespace KorvelModules::UI
