#pragma once
// Sizes its object's RectTransform to the content of the GridLayoutGroup on the same object,
// during the UI layout pass: the width first, then the height for that width. Each axis can be
// left alone, set to the content's minimum size, or to its preferred size; the anchors stay, so
// sizeDelta changes. Without an enabled grid the size is left alone. Switch the fitter off to take
// the size over by hand (a dropdown measures its open size this way, then animates it).
#include "platform/core/Behaviour.h"
#include "platform/data/Field.h"
#include "platform/math/Rect.h"
#include "platform/render/InstanceList.h"

#include <vector>

namespace platform {

class RectTransform;
class GridLayoutGroup;

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static const std::vector<EnumName>* Get();
};

class ContentSizeFitter final : public Behaviour {
    LIFESPAN_TYPE(ContentSizeFitter)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes the RectTransform on this object inside its parent's rectangle (canvas units).
    void Fit(Rect parentRect) const;

    void Fields(FieldVisitor& f) override;

private:
    void FitAxis(RectTransform& rect, const GridLayoutGroup& grid, Rect parentRect, int axis) const;
    InstanceList<ContentSizeFitter>::Entry listed{this};  // so the layout pass finds the branches it lays out
};

} // namespace platform
