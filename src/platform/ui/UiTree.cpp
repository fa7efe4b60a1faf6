/*
 * Walks a canvas depth first, calling the visitor around each element. Placement, groups and clip
 * travel down in Node values, each child's built from its parent's, so siblings do not affect one
 * another's. The order for an active child is Wants, BeforePlacing, placing, Enter, its children,
 * Leave.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace platform {
namespace {

Rect Intersection(Rect a, Rect b) {
    const float left = std::max(a.xMin(), b.xMin()), bottom = std::max(a.yMin(), b.yMin());
    // Never below left, so disjoint spans collapse to zero width instead of inverting: 0..10 and
    // 20..30 give 20..20.
    const float right = std::max(left, std::min(a.xMax(), b.xMax()));
    const float top = std::max(bottom, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(left, bottom, right, top);
}

void AddGroupsOf(const SceneObject& object, CanvasGroup::State& state) {
    for (const auto& component : object.Components()) {
        if (const auto* group = ComponentAs<CanvasGroup>(component.get())) state.Add(*group);
    }
}

bool Masks(const SceneObject& object) {
    const auto* mask = object.GetComponent<Mask>();
    return mask && mask->Enabled();
}

} // namespace

void UiTree::Walk(Canvas& canvas, Visitor& visitor) {
    SceneObject& root = canvas.GetSceneObject();
    const UiPlacement placement = canvas.RootPlacement();
    Node node{root, placement, placement.ScreenRect(), CanvasGroup::Composed(root), false, {}};
    if (canvas.DrawingCamera()) {
        node.clipped = true;
        node.clip = canvas.PixelRect();
    }
    // Leave runs even when Enter returns false, so a visitor's pushes and pops stay paired.
    if (!visitor.Enter(node)) return visitor.Leave(node);
    VisitChildren(node, visitor);
    visitor.Leave(node);
}

void UiTree::VisitChildren(const Node& parent, Visitor& visitor) {
    for (const auto& child : parent.object.Children()) {
        if (!child->ActiveSelf() || !visitor.Wants(*child)) continue;
        // Comes before ChildNode so that a size changed here goes into the placement.
        visitor.BeforePlacing(*child, parent.placement.rect);
        const Node node = ChildNode(parent, *child);
        if (visitor.Enter(node)) VisitChildren(node, visitor);
        visitor.Leave(node);
    }
}

UiTree::Node UiTree::ChildNode(const Node& parent, SceneObject& child) {
    const auto* rect = child.GetComponent<RectTransform>();
    const UiPlacement placement = rect ? rect->PlaceIn(parent.placement) : parent.placement;
    Node node{child, placement, placement.ScreenRect(), parent.group, parent.clipped, parent.clip};
    AddGroupsOf(child, node.group);
    // The parent's mask, not the child's own, cuts this node: a mask limits what is below it.
    if (Masks(parent.object)) {
        node.clip = parent.clipped ? Intersection(parent.clip, parent.screenRect) : parent.screenRect;
        node.clipped = true;
    }
    return node;
}

} // namespace platform
