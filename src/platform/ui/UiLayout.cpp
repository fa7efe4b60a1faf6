#include "platform/ui/UiLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/render/InstanceList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Only grids and size fitters move rectangles, so the walk goes down only the branches that hold
// one that can act: the rest of the UI is left alone, however large.
class LayoutVisitor final : public UiTree::Visitor {
public:
    explicit LayoutVisitor(std::vector<const SceneObject*>& reused) : branches(reused) { branches.clear(); }

    template <class T>
    void AddBranchesOf() {
        for (const T* layout : InstanceList<T>::All()) {
            const SceneObject& object = layout->GetSceneObject();
            if (!layout->Enabled() || !object.IsLive() || !object.ActiveInHierarchy()) continue;
            for (const SceneObject* at = &object; at && !OnABranch(*at); at = at->Parent()) branches.push_back(at);
        }
    }
    // A handful of objects (each layout and its few ancestors), so a plain search beats a hash.
    bool OnABranch(const SceneObject& object) const {
        return std::find(branches.begin(), branches.end(), &object) != branches.end();
    }

    bool HasBranches() const { return !branches.empty(); }

    bool Wants(const SceneObject& child) override { return OnABranch(child); }
    void BeforePlacing(SceneObject& object, Rect parentRect) override {
        const auto* fitter = object.GetComponent<ContentSizeFitter>();
        if (fitter && fitter->Enabled()) fitter->Fit(parentRect);
    }
    bool Enter(const UiTree::Node& node) override {
        const auto* grid = node.object.GetComponent<GridLayoutGroup>();
        if (grid && grid->Enabled()) grid->SetLayout(node.placement.rect);
        return true;
    }

private:
    std::vector<const SceneObject*>& branches;  // every acting layout and its ancestors
};

} // namespace

void UiLayout::Run() {
    static std::vector<const SceneObject*> branches;  // reused: the layout pass runs every frame
    LayoutVisitor visitor(branches);
    visitor.AddBranchesOf<GridLayoutGroup>();
    visitor.AddBranchesOf<ContentSizeFitter>();
    // Most frames have no layout that can act, and the canvases, templates' included, are many.
    if (!visitor.HasBranches()) return;
    // Layout only moves rectangles, so the canvas list cannot change while it is walked.
    for (Canvas* canvas : InstanceList<Canvas>::All()) {
        const SceneObject& object = canvas->GetSceneObject();
        if (visitor.OnABranch(object) && canvas->IsRootCanvas()) UiTree::Walk(*canvas, visitor);
    }
}

} // namespace platform
