#pragma once
// The browser's input source: touch, mouse and wheel events of the canvas and the window's key
// events, from emscripten's html5 callbacks, pushed into the engine's queue as they arrive
// (between frames). Touches keep the browser from scrolling, zooming or making up mouse events
// of its own; the input state then drives the primary press from the first finger, as with SDL.
// Positions are mapped from CSS pixels of the canvas to screen pixels by the canvas's mapping.
//
//   WebInput input(engine.inputQueue, canvas);   // listens until it is destroyed
#include "platform/input/ScreenMapping.h"

namespace platform {

class InputQueue;
class WebCanvas;

class WebInput {
public:
    WebInput(InputQueue& queue, const WebCanvas& canvas);
    ~WebInput();  // stops listening
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    InputQueue& Queue() const { return queue; }
    ScreenMapping Mapping() const;

private:
    InputQueue& queue;
    const WebCanvas& canvas;
};

} // namespace platform
