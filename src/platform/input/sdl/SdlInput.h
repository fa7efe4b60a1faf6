#pragma once
// The SDL input source. The window loop hands every SDL event to TranslateSdlEvent before it
// steps the frame, and applies the cursor state after it:
//
//   SDL_Event event;
//   while (SDL_PollEvent(&event)) platform::TranslateSdlEvent(event, ScreenOf(window), engine.inputQueue);
//   engine.runtime.Step(dt);
//   platform::ApplySdlCursor(engine.input);
//
// Keyboard, mouse buttons, motion and wheel, SDL touch events (normalised coordinates scaled to
// the window) and text input become InputEvents; positions are screen pixels from the
// bottom-left. Mouse events that SDL makes up from touches are dropped, because the state already
// drives the primary press from the first finger.
#include "platform/input/ScreenMapping.h"

union SDL_Event;

namespace platform {

class InputQueue;
class InputState;

// True when the event was input (and went into the queue), false for any other event.
bool TranslateSdlEvent(const SDL_Event& event, const ScreenMapping& screen, InputQueue& queue);

// SDL_ShowCursor and SDL_SetRelativeMouseMode from the state; call once per frame, after the step.
void ApplySdlCursor(const InputState& state);

} // namespace platform
