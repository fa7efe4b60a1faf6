#include "platform/ui/UiLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/render/InstanceList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

class LayoutVisitor final : public UiTree::Visitor {
public:
    void BeforePlacing(SceneObject& object, Rect parentRect) override {
        const auto* fitter = object.GetComponent<ContentSizeFitter>();
        if (fitter && fitter->Enabled()) fitter->Fit(parentRect);
    }
    bool Enter(const UiTree::Node& node) override {
        const auto* grid = node.object.GetComponent<GridLayoutGroup>();
        if (grid && grid->Enabled()) grid->SetLayout(node.placement.rect);
        return true;
    }
};

} // namespace

void UiLayout::Run() {
    // Only grids and size fitters move rectangles; without any there is nothing to lay out.
    if (InstanceList<GridLayoutGroup>::All().empty() && InstanceList<ContentSizeFitter>::All().empty()) return;
    LayoutVisitor visitor;
    // Layout only moves rectangles, so the canvas list cannot change while it is walked.
    for (Canvas* canvas : InstanceList<Canvas>::All()) {
        const SceneObject& object = canvas->GetSceneObject();
        if (object.IsLive() && object.ActiveInHierarchy() && canvas->IsRootCanvas()) UiTree::Walk(*canvas, visitor);
    }
}

} // namespace platform
