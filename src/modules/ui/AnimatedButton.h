#pragma once
// The look of a press button: a top face raised above a base, that sinks when pressed and rests
// half-sunk under a tinted overlay while the button cannot be pressed. It sits next to a
// KorvelButton and works only from that button's events: a press plays a light haptic tap and
// the press curve; a change of pressability fades the overlay in or out and moves the face to its
// rest. A button that has nothing left to give (an upgrade at its limit) can be marked finished:
// it rests raised and untinted, a look of its own, and pressability no longer moves it.
//
// Button state s places the face: 0 raised (active, at rest), 0.5 half-sunk (refused), 1 fully
// sunk, where the face's anchored position has reached (0, 0) and the base's top edge has come
// down to the face's lower edge at rest. States outside 0..1 are clamped for the layout.
//
// Template data: top (the face), bottom (the base), buttonPressCurve (state over the 0.2 s press,
// starting and ending at 0), overlay (the tint image, its authored alpha is the full tint).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class KorvelButton;

class AnimatedButton final : public platform::Behaviour {
    LIFESPAN_TYPE(AnimatedButton)
public:
    static constexpr float PRESS_SECONDS = 0.2f;
    static constexpr float TRANSITION_SECONDS = 0.2f;
    static constexpr float PRESS_CUT_SECONDS = 0.05f;  // a pressability change lets a press run on this long

    void UpdateButtonState(float buttonState);  // writes the face and the base for a state
    void SetActiveState(bool isActive);         // jumps to a rest look
    void CanBePressed(bool isActive);           // OnIsActiveChange: starts the matching transition
    platform::Routine SetActiveCr();
    platform::Routine SetInactiveCr();
    void SetFinished();                         // from the owner, at any time; for good
    void AnimateButtonPress();                  // OnPress
    platform::Routine AnimateButtonPressCr();

    float CurrentButtonState() const { return currentButtonState; }

    void Start() override;
    void Fields(platform::FieldVisitor& f) override;

private:
    platform::Routine TransitionCr(float targetState, bool fromCurrentTint);
    void WriteTransitionStep(float v, float targetState, float alpha);
    void HideOverlay(bool hidden);

    platform::Ref<platform::RectTransform> top;
    platform::Ref<platform::RectTransform> bottom;
    platform::Curve buttonPressCurve;
    platform::Ref<platform::Image> overlay;

    platform::Vector2 topStartPos;
    platform::Vector2 topStartOffsetMin;
    platform::Vector2 bottomStartOffsetMax;
    platform::Ref<KorvelButton> korvelButton;
    platform::Color startOverlayColor;
    float currentButtonState = 0;
    bool finished = false;
    bool started = false;
    platform::RoutineHandle buttonPresRoutine;
};
