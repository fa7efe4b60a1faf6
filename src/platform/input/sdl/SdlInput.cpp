/*
 * Turns SDL events into InputEvents on the queue and sets the SDL cursor from the input state.
 * TranslateSdlEvent picks a translator by event type, and the translators map SDL's codes and
 * window positions to ours before they push. The return value tells whether the event type is an
 * input type, so events that are filtered out, such as key repeats, also give true.
 */
#include "platform/input/sdl/SdlInput.h"

#include "platform/input/InputQueue.h"
#include "platform/input/InputState.h"

#include <SDL.h>

namespace platform {
namespace {

// `count` consecutive SDL key codes from `first`, paired with as many consecutive codes from
// `code`; both sides have to be contiguous over the run.
struct KeyRun {
    SDL_Keycode first;
    KeyCode code;
    int count;
};

// Runs of SDL key codes that map onto runs of ours, in the same order.
const KeyRun KEY_RUNS[] = {
    {SDLK_a, KeyCode::A, 26}, {SDLK_0, KeyCode::Digit0, 10}, {SDLK_F1, KeyCode::F1, 12},
    {SDLK_UP, KeyCode::UpArrow, 1}, {SDLK_DOWN, KeyCode::DownArrow, 1}, {SDLK_LEFT, KeyCode::LeftArrow, 1},
    {SDLK_RIGHT, KeyCode::RightArrow, 1}, {SDLK_PAGEUP, KeyCode::PageUp, 1}, {SDLK_PAGEDOWN, KeyCode::PageDown, 1},
    {SDLK_LSHIFT, KeyCode::LeftShift, 1}, {SDLK_RSHIFT, KeyCode::RightShift, 1}, {SDLK_ESCAPE, KeyCode::Escape, 1},
    {SDLK_BACKQUOTE, KeyCode::BackQuote, 1}, {SDLK_RETURN, KeyCode::Return, 1}, {SDLK_BACKSPACE, KeyCode::Backspace, 1},
    {SDLK_SPACE, KeyCode::Space, 1}, {SDLK_TAB, KeyCode::Tab, 1},
};

KeyCode KeyOf(SDL_Keycode sym) {
    for (const KeyRun& run : KEY_RUNS) {
        // SDLK_c is 2 past SDLK_a, so it gives KeyAfter(KeyCode::A, 2), which is C.
        if (sym >= run.first && sym < run.first + run.count) return KeyAfter(run.code, sym - run.first);
    }
    return KeyCode::None;
}

// SDL numbers buttons from 1 (left, middle, right); ours are 0 left, 1 right, 2 middle.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

bool TranslateKey(const SDL_KeyboardEvent& key, InputQueue& queue) {
    const KeyCode code = KeyOf(key.keysym.sym);
    // Auto-repeat sends further key-down events while a key is held; dropping them leaves one
    // KeyDown per press.
    if (code == KeyCode::None || key.repeat) return true;
    queue.Push(key.type == SDL_KEYDOWN ? InputEvent::KeyDown(code) : InputEvent::KeyUp(code));
    return true;
}

bool TranslateButton(const SDL_MouseButtonEvent& e, const ScreenMapping& screen, InputQueue& queue) {
    const int button = ButtonOf(e.button);
    // Extra mouse buttons come back from ButtonOf as -1 and stop here.
    if (e.which == SDL_TOUCH_MOUSEID || button < 0) return true;
    // In a 400x300 window with 800x600 pixels, the window point (100, 50) becomes pixel (200,
    // 499).
    const Vector2 at = screen.FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
    queue.Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at));
    return true;
}

bool TranslateMotion(const SDL_MouseMotionEvent& e, const ScreenMapping& screen, InputQueue& queue) {
    if (e.which == SDL_TOUCH_MOUSEID) return true;
    const Vector2 at = screen.FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
    queue.Push(InputEvent::PointerMove(at, screen.MotionFromWindow(static_cast<float>(e.xrel), static_cast<float>(e.yrel))));
    return true;
}

bool TranslateWheel(const SDL_MouseWheelEvent& e, InputQueue& queue) {
    if (e.which == SDL_TOUCH_MOUSEID) return true;
    // SDL reports negated amounts when the direction is flipped; the sign is turned back so that
    // one scroll direction has one sign.
    const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    queue.Push(InputEvent::Wheel({e.preciseX * flip, e.preciseY * flip}));
    return true;
}

bool TranslateFinger(const SDL_TouchFingerEvent& e, const ScreenMapping& screen, InputQueue& queue) {
    // Finger ids are 64-bit in SDL; they are small counters in practice, and only need to stay
    // distinct among the fingers down at one time.
    const int id = static_cast<int>(e.fingerId & 0x7fffffff);
    // SDL gives finger positions as fractions of the window, so they need FromNormalised, not the
    // FromWindow used for the mouse.
    const Vector2 at = screen.FromNormalised(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) queue.Push(InputEvent::TouchDown(id, at));
    else if (e.type == SDL_FINGERMOTION) queue.Push(InputEvent::TouchMove(id, at));
    else queue.Push(InputEvent::TouchUp(id, at));
    return true;
}

} // namespace

bool TranslateSdlEvent(const SDL_Event& event, const ScreenMapping& screen, InputQueue& queue) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key, queue);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, screen, queue);
    case SDL_MOUSEMOTION: return TranslateMotion(event.motion, screen, queue);
    case SDL_MOUSEWHEEL: return TranslateWheel(event.wheel, queue);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event.tfinger, screen, queue);
    case SDL_TEXTINPUT: queue.Push(InputEvent::Text(event.text.text)); return true;
    default: return false;
    }
}

void ApplySdlCursor(const InputState& state) {
    SDL_ShowCursor(state.CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    // Relative mode keeps delivering xrel and yrel when the pointer could go no further, which
    // TranslateMotion passes on.
    SDL_SetRelativeMouseMode(state.CursorLocked() ? SDL_TRUE : SDL_FALSE);
}

} // namespace platform
