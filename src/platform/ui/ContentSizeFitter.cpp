/*
 * Sets sizeDelta so that a rectangle becomes as large as its grid's content. The horizontal axis
 * must go first: FitAxis reads the width back from the RectTransform, so the height is measured
 * for the width just set.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

LIFESPAN_REGISTER_COMPONENT(ContentSizeFitter)

const std::vector<EnumName>* EnumNames<FitMode>::Get() {
    static const std::vector<EnumName> names{{"Unconstrained", static_cast<int>(FitMode::Unconstrained)},
                                             {"MinSize", static_cast<int>(FitMode::MinSize)},
                                             {"PreferredSize", static_cast<int>(FitMode::PreferredSize)}};
    return &names;
}

void ContentSizeFitter::Fields(FieldVisitor& f) {
    f("horizontalFit", horizontalFit);
    f("verticalFit", verticalFit);
}

void ContentSizeFitter::Fit(Rect parentRect) const {
    auto* rect = GetComponent<RectTransform>();
    const auto* grid = GetComponent<GridLayoutGroup>();
    if (!rect || !grid || !grid->Enabled()) return;
    FitAxis(*rect, *grid, parentRect, 0);
    FitAxis(*rect, *grid, parentRect, 1);
}

void ContentSizeFitter::FitAxis(RectTransform& rect, const GridLayoutGroup& grid, Rect parentRect, int axis) const {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float width = rect.Layout(parentRect).width;  // the height of a flexible grid follows the width
    const Vector2 content = mode == FitMode::MinSize ? grid.MinSize(width) : grid.PreferredSize(width);
    Vector2 delta = rect.SizeDelta();
    const Vector2 spanned = (rect.AnchorMax() - rect.AnchorMin());
    // Anchors that span part of the parent already supply that part of the size, so sizeDelta
    // holds only the rest. Content of 300 in a parent of 400 with anchors from 0 to 0.5 needs 300
    // - 200 = 100. Anchors at one point span 0, which makes sizeDelta the content size itself.
    if (axis == 0) delta.x = content.x - parentRect.width * spanned.x;
    else delta.y = content.y - parentRect.height * spanned.y;
    rect.SetSizeDelta(delta);
}

} // namespace platform
