#pragma once
// What the player hears at the round's moments: the music from the start screen through the
// flight, "ready" and "go", the launch and its grade, each ground contact, the carriage catch, the
// reward screen, the claim and each purchase. Which clip plays is the SoundDatabase's entry for
// the moment. Connected by the round hub when it is created; it ends with the hub.
class GameController;

namespace RoundSounds {

void Connect(GameController& hub);

} // namespace RoundSounds
