#pragma once
// What a test in the browser reads of the running game, as JSON text from the page's
// Module._lifespan_probe() (read with Module.UTF8ToString): the frame, the screen, the screens
// shown and where their buttons are (CSS pixels of the canvas, top-left origin, for a touch),
// the stretcher's run and launch grade, the baby's flight, the sound and the balance. It only reads.
class WebGame;

namespace WebProbe {

void Watch(const WebGame& game);  // the game that lifespan_probe describes

} // namespace WebProbe
