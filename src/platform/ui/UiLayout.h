#pragma once
// The UI layout pass: content-size fitters resize their objects, then grid layouts place their
// children, top-down through every live root canvas. It runs each frame at step 1 (before pointer
// hits are tested) and again before drawing; running it twice changes nothing.
namespace platform {

class UiLayout {
public:
    static void Run();  // every live, active root canvas, drawn or not
};

} // namespace platform
