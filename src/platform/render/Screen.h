#pragma once
// The game area: the pixels the game draws on and reads pointers in. The app sets it: a headless
// run from its options (540 x 960 unless told otherwise), a window from its drawable surface,
// again on every resize. Cameras place their viewports in it; screen points have their origin at
// the game area's bottom-left corner, x to the right and y up.
//
// The game is portrait. On a landscape surface (wider than tall) the game area is a 9:16 box of
// the surface's full height, centred, and the bands at its sides stay empty (PortraitArea, the
// one rule every backend follows); on any other surface the game area is the whole surface.
//
//   float aspect = float(Screen::Width()) / Screen::Height();
namespace platform {

struct ScreenArea {
    int x = 0, y = 0;           // bottom-left corner on the surface, pixels
    int width = 1, height = 1;  // pixels
};

struct Screen {
    static int Width();                          // the game area, pixels, at least 1
    static int Height();                         // pixels, at least 1
    static int OriginX();                        // the game area's bottom-left corner on the surface
    static int OriginY();
    static int SurfaceWidth();                   // the whole drawable surface, pixels
    static int SurfaceHeight();
    static void SetSize(int width, int height);  // a surface that is all game area; values below 1 count as 1
    static void FitToSurface(int width, int height);  // the game area by PortraitArea
    static ScreenArea PortraitArea(int width, int height);
};

} // namespace platform
