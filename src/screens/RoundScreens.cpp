/*
 * Maps three round events to the views they bring up, through a hook set while static objects are
 * initialised.
 */
#include "screens/RoundScreens.h"

#include "game/GameController.h"
#include "modules/ui/UIViewController.h"
#include "screens/LevelEndedView.h"
#include "screens/LevelView.h"
#include "screens/StartView.h"

using KorvelModules::UI::UIViewController;

namespace {

template <class View>
void Show() {
    if (UIViewController* views = UIViewController::Instance()) views->ShowView<View>(false, 0.5f);
}

// The comma expression subscribes Connect as a side effect of initialising this constant, whose
// value is simply true.
const bool CONNECTED_TO_EVERY_HUB = (GameController::OnHubCreated() += RoundScreens::Connect, true);

} // namespace

void RoundScreens::Connect(GameController& hub) {
    RoundEvents& events = hub.events;
    events.OnRoundReady.Add(hub, [] { Show<StartView>(); });
    events.OnRoundStarted.Add(hub, [] { Show<LevelView>(); });
    events.OnRewardDue.Add(hub, [](RoundResult) { Show<LevelEndedView>(); });
}
