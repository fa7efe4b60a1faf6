/*
 * Runs the layout pass ahead of both hit testing and drawing, so each works on rectangles already
 * placed.
 */
#include "platform/ui/UiFrame.h"

#include "platform/core/Runtime.h"
#include "platform/render2d/Draw2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRenderer.h"

#include <utility>

namespace platform {

void UpdateUi() {
    UiLayout::Run();
    EventSystem::ProcessInput();
}

void DrawUi(Draw2D& draw) {
    UiLayout::Run();
    draw.BeginFrame();
    UiRenderer::Draw(draw);
}

void InstallUi(Runtime& runtime) {
    // The old hook moves into the closure before the assignment replaces it; an empty one is
    // skipped.
    runtime.readInput = [readInput = std::move(runtime.readInput)] {
        if (readInput) readInput();
        UpdateUi();
    };
}

} // namespace platform
