#pragma once
// A press button that knows whether it may be pressed. Its owner gives it what to do on a press
// and a condition; the button asks the condition every frame and publishes each change of the
// answer through OnIsActiveChange, and it runs OnPress only when the condition holds at the
// moment of a click. The Button underneath always stays clickable: a refused click does nothing
// but raise OnRefusedPress, and the look of either state is left to the listeners (AnimatedButton).
//
//   korvelButton->Initialize([this] { Buy(); }, [this] { return CanAfford(); });
//
// It needs a Button on the same object. Before any Initialize the condition always holds, so
// the button turns active in its first frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

#include <functional>

class KorvelButton final : public platform::Behaviour {
    LIFESPAN_TYPE(KorvelButton)
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // Adds onPress after the handlers already there; a condition replaces the current one (none
    // keeps it); then evaluates the condition at once. Either may be empty.
    void Initialize(Action onPress, Condition initCalculateIfCanBePressed);

    bool IsActive() const { return isActive; }  // the condition's answer at its last evaluation

    platform::Event<void()> OnPress;              // an allowed press, at frame step 1
    platform::Event<void()> OnRefusedPress;       // a click while the condition does not hold
    platform::Event<void(bool)> OnIsActiveChange; // the new IsActive, each time it changes

    void Start() override;
    void Update() override;

private:
    static const Condition& AlwaysPressable();
    void UpdateState();
    void OnButtonPressed();

    platform::Ref<platform::Button> button;
    bool isActive = false;
    Condition calculateIfCanBePressed = AlwaysPressable();
};
