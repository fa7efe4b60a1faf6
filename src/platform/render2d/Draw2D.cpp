/*
 * Records the UI's drawing as a list of commands and sends nothing to the GPU itself. Each draw
 * call builds its command through Start, which stamps it with the state on top of the clip, alpha
 * and turn stacks, and drops it if Hidden finds that it cannot show. Clips and alphas are combined
 * with the entry below when they are pushed, so the top entry is the whole state and a pop
 * restores the previous one without recomputing.
 */
#include "platform/render2d/Draw2D.h"

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

// The common part of two rects; zero-sized (never negative) when they do not meet.
Rect Intersect(Rect a, Rect b) {
    const float left = std::max(a.xMin(), b.xMin()), bottom = std::max(a.yMin(), b.yMin());
    // The outer max handles rects that do not meet: for spans 0 to 10 and 20 to 30, left is 20 and
    // the smaller right edge, 10, is lifted to 20, giving a width of 0.
    const float right = std::max(left, std::min(a.xMax(), b.xMax()));
    const float top = std::max(bottom, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(left, bottom, right, top);
}

bool HasArea(Rect r) { return r.width > 0 && r.height > 0; }

Color Faded(Color color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// A text with a clear fill can still show through its outline or shadow, so all three must be
// absent. A shadow without an offset does not count as one.
bool TextInvisible(const Draw2DCommand& c) {
    const bool outline = c.style.outlineWidth > 0 && c.style.outlineColor.a > 0;
    const bool shadow = c.style.shadowOffset != Vector2::Zero() && c.style.shadowColor.a > 0;
    return c.sizePx <= 0 || (c.color.a <= 0 && !outline && !shadow);
}

template <class T>
void PopChecked(std::vector<T>& stack, const char* pop, const char* push) {
    // Popping an empty vector is undefined behaviour, so a stray pop is logged and changes
    // nothing.
    if (stack.empty()) {
        Log::Warning(std::string("Draw2D::") + pop + " without a " + push + "; ignored");
        return;
    }
    stack.pop_back();
}

} // namespace

void Draw2D::BeginFrame() {
    // Checked before the stacks are cleared, while the leftovers can still be counted. Clearing
    // them then keeps an unmatched push from affecting the new frame.
    if (!clips.empty() || !alphas.empty() || !turns.empty()) {
        Log::Warning("Draw2D: " + std::to_string(clips.size()) + " PushClip, " + std::to_string(alphas.size()) +
                     " PushAlpha and " + std::to_string(turns.size()) +
                     " PushTurn calls had no matching Pop last frame; pair every Push with a Pop");
    }
    list.Clear();
    clips.clear();
    alphas.clear();
    turns.clear();
}

void Draw2D::FillRect(Rect rect, Color color) { Record(Start(Draw2DKind::Rect, rect, color)); }

void Draw2D::FillRoundedRect(Rect rect, float radius, Color color) {
    Draw2DCommand command = Start(Draw2DKind::RoundedRect, rect, color);
    // Corners may take at most half the shorter side, so a 200 by 60 rect is limited to a radius
    // of 30. The inner max keeps the upper bound from falling below 0 when a side is negative.
    command.radius = Mathf::Clamp(radius, 0.0f, std::max(0.0f, std::min(rect.width, rect.height) * 0.5f));
    Record(command);
}

void Draw2D::DrawImage(Rect rect, const Texture& texture, Rect uv, Color tint) {
    Draw2DCommand command = Start(Draw2DKind::Image, rect, tint);
    command.texture = &texture;
    command.uv = uv;
    Record(command);
}

void Draw2D::DrawText(std::string_view utf8, Rect box, float sizePx, Color color, const TextStyle& style) {
    Draw2DCommand command = Start(Draw2DKind::Text, box, color);
    command.sizePx = sizePx;
    command.style = style;
    // Start has faded only the fill colour. The outline and shadow must be faded before Hidden
    // looks at their alpha.
    command.style.outlineColor = Faded(style.outlineColor, CurrentAlpha());
    command.style.shadowColor = Faded(style.shadowColor, CurrentAlpha());
    // Text bypasses Record because the characters have to go into the list along with the command,
    // so the Hidden test is made here.
    if (!utf8.empty() && !Hidden(command)) list.AddText(command, utf8);
}

Draw2DCommand Draw2D::Start(Draw2DKind kind, Rect rect, Color color) const {
    Draw2DCommand command;
    command.kind = kind;
    command.rect = rect;
    command.color = Faded(color, CurrentAlpha());
    command.clipped = Clipped();
    if (command.clipped) command.clip = clips.back();
    if (!turns.empty()) command.turn = turns.back();
    return command;
}

// Text may spill out of its box, so only an empty clip hides it; other kinds stay inside their rect.
bool Draw2D::Hidden(const Draw2DCommand& command) const {
    if (command.clipped && !HasArea(command.clip)) return true;
    if (command.kind == Draw2DKind::Text) return TextInvisible(command);
    if (command.color.a <= 0 || !HasArea(command.rect)) return true;
    return command.clipped && !command.rect.Overlaps(command.clip);
}

void Draw2D::Record(const Draw2DCommand& command) {
    if (!Hidden(command)) list.Add(command);
}

void Draw2D::PushClip(Rect rect) {
    rect.width = std::max(rect.width, 0.0f);  // an inside-out rect clips everything away
    rect.height = std::max(rect.height, 0.0f);
    // Pushing 50 to 150 inside a clip of 0 to 100 stores 50 to 100, so drawing needs to look at
    // the top entry alone.
    clips.push_back(Clipped() ? Intersect(clips.back(), rect) : rect);
}

void Draw2D::PopClip() { PopChecked(clips, "PopClip", "PushClip"); }

// An alpha of 0.5 pushed inside another 0.5 stores 0.25. Clamping first means a nested group can
// never be more opaque than its parent.
void Draw2D::PushAlpha(float alpha) { alphas.push_back(CurrentAlpha() * Mathf::Clamp01(alpha)); }

void Draw2D::PopAlpha() { PopChecked(alphas, "PopAlpha", "PushAlpha"); }

void Draw2D::PushTurn(float degrees) { turns.push_back(degrees); }

void Draw2D::PopTurn() { PopChecked(turns, "PopTurn", "PushTurn"); }

// Without a clip this gives a default Rect, which should not be taken for a real clip; ask
// Clipped() first.
Rect Draw2D::CurrentClip() const { return Clipped() ? clips.back() : Rect{}; }

} // namespace platform
