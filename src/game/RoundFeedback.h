#pragma once
// What the device does at the round's moments, apart from the screens: a light haptic tap at the
// launch, at each ground contact and at the carriage catch, and the progress events at the start
// and end of a run. Connected by the round hub when it is created; it ends with the hub.
class GameController;

namespace RoundFeedback {

void Connect(GameController& hub);

} // namespace RoundFeedback
