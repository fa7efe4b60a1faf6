#include "platform/ui/UiRaycaster.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTree.h"

#include <algorithm>

namespace platform {
namespace {

class HitVisitor final : public UiTree::Visitor {
public:
    HitVisitor(Vector2 at, std::vector<UiRaycaster::Hit>& into) : point(at), hits(into) {}

    bool Enter(const UiTree::Node& node) override {
        // Whatever a mask or a non-blocking group hides here, it hides in the children too.
        if (!node.group.blocksRaycasts || (node.clipped && !node.clip.Contains(point))) return false;
        const auto* image = node.object.GetComponent<Image>();
        if (image && image->RaycastTarget() && node.screenRect.Contains(point)) {
            hits.push_back({&node.object, node.group.interactable});
        }
        return true;
    }

private:
    Vector2 point;
    std::vector<UiRaycaster::Hit>& hits;
};

} // namespace

void UiRaycaster::RaycastAll(Vector2 screenPoint, std::vector<Hit>& out) {
    out.clear();
    static std::vector<Canvas*> canvases;  // reused: a press allocates nothing once warmed up
    Canvas::CollectInDrawOrder(canvases);
    HitVisitor visitor(screenPoint, out);
    for (Canvas* canvas : canvases) UiTree::Walk(*canvas, visitor);
    std::reverse(out.begin(), out.end());
}

} // namespace platform
