#pragma once
// Immediate-mode 2D drawing for the UI, in screen pixels (origin bottom-left, y up, the same
// points as the renderer's screen). The UI layer calls BeginFrame() at the start of each frame,
// then draws its elements back to front; the renderer hands List() to a 2D backend after the 3D
// cameras (Gl2DRenderer in a window, Draw2DRecorder in tests).
//
//   draw.PushClip(panel);            // a mask: children outside the panel are cut away
//   draw.PushAlpha(group.alpha);     // a fading group
//   draw.FillRoundedRect(button, 24, {0.2f, 0.6f, 1, 1});
//   draw.DrawText("PLAY", button, 64, Color::White(), {.bold = true, .align = TextStyle::HorizontalAlign::Center});
//   draw.PopAlpha();
//   draw.PopClip();
//   draw.PushTurn(45);               // a turned gear icon
//   draw.DrawImage(gear, gearTexture);
//   draw.PopTurn();
//
// Clips nest by intersection and alphas by product; a turn replaces the one before it. Each
// command keeps the clip, alpha and turn in force when it was recorded; clips stay upright. Commands that cannot show (fully transparent, or outside the clip)
// are not recorded. Storage is reused from frame to frame.
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render2d/Draw2DList.h"
#include "platform/render2d/Draw2DTextStyle.h"
#include "platform/render2d/Texture.h"

#include <string_view>
#include <vector>

namespace platform {

class Draw2D {
public:
    void BeginFrame();  // start of the frame, before the UI draws: empties the list and the stacks

    void FillRect(Rect rect, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);  // radius in pixels, antialiased edge
    // uv picks the part of the texture shown (y up); beyond 0..1 it repeats or clamps as the texture says.
    void DrawImage(Rect rect, const Texture& texture, Rect uv = {0, 0, 1, 1}, Color tint = Color::White());
    void DrawText(std::string_view utf8, Rect box, float sizePx, Color color, const TextStyle& style = {});

    void PushClip(Rect rect);   // later draws show only inside rect and every clip pushed before
    void PopClip();             // back to the clip before the matching PushClip
    void PushAlpha(float alpha);  // later draws are multiplied by alpha (clamped to 0..1)
    void PopAlpha();
    // Later draws are turned by `degrees` counter-clockwise, each about the centre of its own
    // rectangle (a text about its box); this replaces, not adds to, the turn pushed before.
    void PushTurn(float degrees);
    void PopTurn();

    bool Clipped() const { return !clips.empty(); }
    Rect CurrentClip() const;   // valid when Clipped()
    float CurrentAlpha() const { return alphas.empty() ? 1.0f : alphas.back(); }
    const Draw2DList& List() const { return list; }

private:
    Draw2DCommand Start(Draw2DKind kind, Rect rect, Color color) const;
    bool Hidden(const Draw2DCommand& command) const;
    void Record(const Draw2DCommand& command);

    Draw2DList list;
    std::vector<Rect> clips;    // each already intersected with the one below
    std::vector<float> alphas;  // each already multiplied by the one below
    std::vector<float> turns;
};

} // namespace platform
