/*
 * Drives a two-part button from one number, the button state, which both the press and the
 * transitions write through UpdateButtonState. Start records the authored layout and tint, and
 * positions are worked out from that record, so repeated presses add no drift. The KorvelButton's
 * events then start routines: a press plays its curve, while a change of pressability blends state
 * and overlay alpha together and ends in SetActiveState, which sets the exact rest look. Once
 * finished is set, changes of pressability start nothing.
 */
#include "modules/ui/AnimatedButton.h"

#include "modules/feedback/VibrationController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "platform/math/Mathf.h"
#include "toolkit/KorvelButton.h"
#include "toolkit/AnimationHelper.h"

LIFESPAN_REGISTER_COMPONENT(AnimatedButton)

using platform::Mathf::Clamp01;

void AnimatedButton::Fields(platform::FieldVisitor& f) {
    f("top", top);
    f("bottom", bottom);
    f("buttonPressCurve", buttonPressCurve);
    f("overlay", overlay);
}

void AnimatedButton::Start() {
    korvelButton = GetComponent<KorvelButton>();
    if (!korvelButton || !top || !bottom || !overlay) {
        platform::Log::Warning("AnimatedButton on \"" + GetSceneObject().name +
                               "\" needs a KorvelButton on its object and top, bottom and overlay set; it stays as it is");
        return;
    }
    topStartPos = top->AnchoredPosition();
    topStartOffsetMin = top->OffsetMin();
    bottomStartOffsetMax = bottom->OffsetMax();
    startOverlayColor = overlay->GetColor();
    HideOverlay(true);
    korvelButton->OnPress.Add(*this, [this] { AnimateButtonPress(); });
    korvelButton->OnIsActiveChange.Add(*this, [this](bool isActive) { CanBePressed(isActive); });
    started = true;
    SetActiveState(finished || korvelButton->IsActive());
}

void AnimatedButton::SetFinished() {
    finished = true;
    // Before Start has recorded the layout only the flag is kept; Start reads it and takes the
    // raised look then.
    if (!started) return;
    StopAllRoutines();
    SetActiveState(true);
}

void AnimatedButton::UpdateButtonState(float buttonState) {
    const float c = Clamp01(buttonState);
    top->SetAnchoredPosition(topStartPos + (platform::Vector2::Zero() - topStartPos) * c);
    // At full sink the base's top offset is the face's lower offset negated: with
    // topStartOffsetMin.y at 12 and the base starting at 0, state 0.5 gives -6.
    const platform::Vector2 target{bottomStartOffsetMax.x, -topStartOffsetMin.y};
    bottom->SetOffsetMax(bottomStartOffsetMax + (target - bottomStartOffsetMax) * c);
    currentButtonState = buttonState;
}

void AnimatedButton::SetActiveState(bool isActive) {
    HideOverlay(isActive);
    if (!isActive) overlay->SetColor(startOverlayColor);
    UpdateButtonState(isActive ? 0.0f : 0.5f);
}

void AnimatedButton::HideOverlay(bool hidden) { overlay->GetSceneObject().SetActive(!hidden); }

void AnimatedButton::CanBePressed(bool isActive) {
    if (!finished) StartRoutine(isActive ? SetActiveCr() : SetInactiveCr());
}

platform::Routine AnimatedButton::SetActiveCr() { return TransitionCr(0.0f, true); }

platform::Routine AnimatedButton::SetInactiveCr() { return TransitionCr(0.5f, false); }

// Becoming pressable fades the tint out from wherever it stands; becoming refused fades it in
// from clear. Either way the state closes in on its rest from the value last written.
platform::Routine AnimatedButton::TransitionCr(float targetState, bool fromCurrentTint) {
    // Press and transition both write the button state, so the press is stopped before the blend
    // begins. The overlay's alpha is read only after this wait.
    if (buttonPresRoutine) {
        co_await platform::Wait::Seconds(PRESS_CUT_SECONDS);
        StopRoutine(buttonPresRoutine);
    }
    HideOverlay(false);
    const float alphaFrom = fromCurrentTint ? overlay->GetColor().a : 0.0f;
    const float alphaTo = fromCurrentTint ? 0.0f : startOverlayColor.a;
    auto step = [this, targetState, alphaFrom, alphaTo](float v) {
        WriteTransitionStep(v, targetState, alphaFrom + (alphaTo - alphaFrom) * Clamp01(v));
    };
    co_await AnimationHelper::Animate(TRANSITION_SECONDS, step, platform::Curve::EaseInOut());
    SetActiveState(targetState == 0.0f);
}

void AnimatedButton::WriteTransitionStep(float v, float targetState, float alpha) {
    const platform::Color tint = startOverlayColor;
    overlay->SetColor({tint.r, tint.g, tint.b, alpha});
    // Each step starts from the state the previous one stored, so it closes in faster than v
    // alone: from 0 towards 0.5, v = 0.5 gives 0.25, then v = 0.75 gives 0.4375, and v = 1 lands
    // on the target.
    UpdateButtonState(currentButtonState + (targetState - currentButtonState) * Clamp01(v));
}

void AnimatedButton::AnimateButtonPress() {
    if (auto* vibration = KorvelModules::GameFeedback::VibrationController::Instance()) {
        vibration->PlayVibration(platform::HapticType::LightImpact);
    }
    // Ends an earlier press as well, so a quick second press restarts the curve instead of two
    // curves writing the state in turn.
    StopAllRoutines();
    buttonPresRoutine = StartRoutine(AnimateButtonPressCr());
}

platform::Routine AnimatedButton::AnimateButtonPressCr() {
    co_await AnimationHelper::Animate(PRESS_SECONDS, [this](float v) { UpdateButtonState(v); }, buttonPressCurve);
}
