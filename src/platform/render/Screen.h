#pragma once
// The size of the surface the game draws on, in pixels. The app sets it: a headless run from its
// options (540 x 960 unless told otherwise), a window from its drawable size, again on every
// resize. Cameras place their viewports in it; screen points have their origin at the
// bottom-left corner, x to the right and y up.
//
//   float aspect = float(Screen::Width()) / Screen::Height();
namespace platform {

struct Screen {
    static int Width();                          // pixels, at least 1
    static int Height();                         // pixels, at least 1
    static void SetSize(int width, int height);  // by the app; values below 1 count as 1
};

} // namespace platform
