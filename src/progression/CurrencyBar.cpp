/*
 * Shows the stored currency as text and wobbles it when the balance changes. Start registers the
 * bar with the controller and subscribes to the balance's change event; each change then restarts
 * one routine, which rewrites the label before it scales the pivot.
 */
#include "progression/CurrencyBar.h"

#include "platform/core/SceneObject.h"
#include "platform/data/Field.h"
#include "progression/Balance.h"
#include "progression/CurrencyController.h"
#include "progression/PersistableState.h"
#include "toolkit/AnimationHelper.h"

LIFESPAN_REGISTER_COMPONENT(CurrencyBar)

void CurrencyBar::Fields(platform::FieldVisitor& f) {
    f("pivot", pivot);
    f("currencyLabel", currencyLabel);
    f("wobbleCurve", wobbleCurve);
}

void CurrencyBar::Start() {
    if (CurrencyController* controller = CurrencyController::Instance()) controller->RegisterCurrencyBar(this);
    if (Balance* balance = Balance::Instance()) balance->OnBalanceChanged.Add(*this, [this](int32_t) { Wobble(); });
    if (pivot) startScale = pivot->GetTransform().LocalScale();
    UpdateDiamondLabel();
}

// A bar whose data lost its label or pivot (its file said so) shows or wobbles nothing.
void CurrencyBar::UpdateDiamondLabel() {
    if (currencyLabel) currencyLabel->SetText(std::to_string(PersistableState::Instance()->currency));
}

void CurrencyBar::Wobble() {
    // Ending the earlier wobble first keeps two routines from scaling the pivot at once.
    StopAllRoutines();
    StartRoutine(WobbleCr());
}

platform::Routine CurrencyBar::WobbleCr() {
    UpdateDiamondLabel();
    if (!pivot) co_return;
    // Both ends come from the scale kept at Start, so a wobble cut short never becomes the next
    // one's resting size.
    co_await AnimationHelper::AnimateLocalScale(0.6f, &pivot->GetTransform(), startScale, startScale * 1.2f, wobbleCurve);
}
