#pragma once
// Shows the round's screens at its moments: the start view when the round is ready, the in-run
// display when the run starts and the reward screen when the reward is due. It follows every
// round hub from the hub's creation on; it is connected when the program starts, as component
// types are registered, so every program that has the screens shows them.
class GameController;

namespace RoundScreens {

void Connect(GameController& hub);

} // namespace RoundScreens
