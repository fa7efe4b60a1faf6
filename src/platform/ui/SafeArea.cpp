/*
 * Converts the safe area from pixels to anchors on each update. The reported area is shared by all
 * instances and holds until another is reported.
 */
#include "platform/ui/SafeArea.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace platform {
namespace {
std::optional<Rect> reported;  // nothing reported: the whole screen
} // namespace

LIFESPAN_REGISTER_COMPONENT(SafeArea)

Rect SafeArea::ScreenSafeArea() {
    return reported.value_or(Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

void SafeArea::SetScreenSafeArea(Rect area) { reported = area; }

void SafeArea::Update() {
    auto* rect = GetComponent<RectTransform>();
    if (!applying || !rect) return;
    const Rect area = ScreenSafeArea();
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // On a screen 2000 high, an area from y 100 to 1900 gives anchors 0.05 and 0.95; the element's
    // sizeDelta still adds to that span.
    rect->SetAnchorMin({area.xMin() / w, area.yMin() / h});
    rect->SetAnchorMax({area.xMax() / w, area.yMax() / h});
}

} // namespace platform
