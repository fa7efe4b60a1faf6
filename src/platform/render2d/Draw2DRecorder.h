#pragma once
// The headless twin of the GL 2D renderer: it keeps a copy of the last list it was asked to draw,
// so that a test can assert which texts, rects and clips reached the screen.
//
//   const Draw2DCommand* label = recorder.Last().FindText("PLAY");
//   ASSERT_TRUE(label);  EXPECT_TRUE(label->clipped);
#include "platform/render2d/Draw2DBackend.h"

namespace platform {

class Draw2DRecorder final : public Draw2DBackend {
public:
    void Draw(const Draw2DList& list, int screenWidth, int screenHeight) override;

    const Draw2DList& Last() const { return last; }  // empty before the first Draw
    int Frames() const { return frames; }             // Draw calls so far
    int ScreenWidth() const { return width; }         // pixels, from the last Draw
    int ScreenHeight() const { return height; }

private:
    Draw2DList last;
    int frames = 0;
    int width = 0;
    int height = 0;
};

} // namespace platform
