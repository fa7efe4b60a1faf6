/*
 * Feeds browser events into the engine's queue. Each callback gets its WebInput back through the
 * user pointer, maps the position to screen pixels where the event has one, and pushes an
 * InputEvent. Its return value tells emscripten whether to suppress the browser's default action.
 * The constructor registers the callbacks and the destructor removes them, so the queue and the
 * canvas have to outlive the WebInput.
 */
#include "platform/input/web/WebInput.h"

#include "platform/input/DomInput.h"
#include "platform/input/InputQueue.h"
#include "platform/render/web/WebCanvas.h"

#include <emscripten/html5.h>

namespace platform {
namespace {

const char* const WINDOW = EMSCRIPTEN_EVENT_TARGET_WINDOW;

Vector2 At(const WebInput& input, long x, long y) {
    // The mapping is asked for again at each event rather than kept from construction.
    return input.Mapping().FromWindow(static_cast<float>(x), static_cast<float>(y));
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    const WebInput& input = *static_cast<const WebInput*>(user);
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The list also holds fingers that merely rest on the screen during this event. Without
        // the skip, lifting one finger would push TouchUp for the others too.
        if (!touch.isChanged) continue;
        const Vector2 at = At(input, touch.targetX, touch.targetY);
        // Clearing the top bit keeps the id non-negative: an identifier of -1 becomes 2147483647,
        // so it can't be mistaken for the -1 of an unset Touch.
        const int finger = static_cast<int>(touch.identifier & 0x7fffffff);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) input.Queue().Push(InputEvent::TouchDown(finger, at));
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) input.Queue().Push(InputEvent::TouchMove(finger, at));
        else if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.Queue().Push(InputEvent::TouchUp(finger, at));
        else input.Queue().Push(InputEvent::TouchCancel(finger, at));
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    const WebInput& input = *static_cast<const WebInput*>(user);
    const Vector2 at = At(input, event->targetX, event->targetY);
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        input.Queue().Push(InputEvent::PointerMove(at));
        return EM_FALSE;
    }
    const int button = ButtonFromDom(event->button);
    // A negative number means no button of ours: nothing is queued and the browser keeps its
    // default action.
    if (button < 0) return EM_FALSE;
    input.Queue().Push(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? InputEvent::MouseDown(button, at) : InputEvent::MouseUp(button, at));
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* user) {
    const WebInput& input = *static_cast<const WebInput*>(user);
    const float notches = WheelNotchesFromDom(event->deltaY, static_cast<int>(event->deltaMode));
    input.Queue().Push(InputEvent::Wheel({0, notches}));
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* user) {
    const KeyCode key = KeyFromDomCode(event->code);
    if (key == KeyCode::None) return EM_FALSE;
    const WebInput& input = *static_cast<const WebInput*>(user);
    // Auto-repeated presses are not queued, yet they still return EM_TRUE below, so holding a key
    // doesn't set off the browser's own action for it.
    if (!event->repeat) input.Queue().Push(type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    return EM_TRUE;
}

// Emscripten removes a listener when it is given a null callback, so one list of calls serves both
// ways; an event added here is also removed. Keys are taken from the window because a canvas gets
// them only while it has focus.
void Listen(void* user, bool on) {
    const char* canvas = WebCanvas::ELEMENT;
    emscripten_set_touchstart_callback(canvas, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchmove_callback(canvas, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchend_callback(canvas, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_touchcancel_callback(canvas, user, EM_TRUE, on ? OnTouch : nullptr);
    emscripten_set_mousedown_callback(canvas, user, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mouseup_callback(canvas, user, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_mousemove_callback(canvas, user, EM_TRUE, on ? OnMouse : nullptr);
    emscripten_set_wheel_callback(canvas, user, EM_TRUE, on ? OnWheel : nullptr);
    emscripten_set_keydown_callback(WINDOW, user, EM_TRUE, on ? OnKey : nullptr);
    emscripten_set_keyup_callback(WINDOW, user, EM_TRUE, on ? OnKey : nullptr);
}

} // namespace

// Listening starts in the body, after both references are bound, since the callbacks use them
// through this pointer.
WebInput::WebInput(InputQueue& events, const WebCanvas& source) : queue(events), canvas(source) { Listen(this, true); }

WebInput::~WebInput() { Listen(this, false); }

ScreenMapping WebInput::Mapping() const { return canvas.Mapping(); }

} // namespace platform
