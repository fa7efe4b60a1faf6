#pragma once
// One walk over a canvas's UI tree, shared by the layout pass, the pointer hit test and drawing,
// so that all three agree on where each element is. Objects that are not active are skipped with
// their children; children are visited in order, after their parent, so later siblings sit on
// top. Each node carries what the tree above it decides: its placement, the composed canvas
// groups and the clip left by masks (and by a camera canvas's viewport).
//
// The walk reads the tree as it is; visitors must not add, remove or reparent objects.
#include "platform/math/Rect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSpace.h"

namespace platform {

class Canvas;
class SceneObject;

class UiTree {
public:
    struct Node {
        SceneObject& object;
        UiPlacement placement;     // canvas units, and the space that puts them on the screen
        Rect screenRect;           // pixels, bottom-left origin
        CanvasGroup::State group;  // every canvas group on the object and above, composed
        bool clipped = false;      // false: nothing above cuts it
        Rect clip;                 // pixels, valid when clipped
    };

    class Visitor {
    public:
        virtual ~Visitor() = default;
        // false passes over a child and its subtree without placing it: a visitor that needs
        // only a few branches saves placing the rest.
        virtual bool Wants(const SceneObject&) { return true; }
        // Before a child is placed, with its parent's rectangle: the layout pass resizes it here.
        virtual void BeforePlacing(SceneObject&, Rect /*parentRect*/) {}
        virtual bool Enter(const Node& node) = 0;  // false skips the node's children
        virtual void Leave(const Node&) {}         // after its children, for every node entered
    };

    static void Walk(Canvas& canvas, Visitor& visitor);

private:
    static void VisitChildren(const Node& parent, Visitor& visitor);
    static Node ChildNode(const Node& parent, SceneObject& child);
};

} // namespace platform
