#pragma once
// The developer inspector's panel (Dear ImGui), one of the DeveloperOverlay's windows: the tree
// of the scene, the persistent objects, the loaded templates and assets; the selected object's
// components with their listed fields, numbers and switches editable in the running game; and a
// button that writes the edits back to the template or asset file the object came from. The
// model it draws is platform::Inspector.
#include "platform/core/Ref.h"
#include "platform/inspector/InspectedField.h"

namespace platform {

class SceneObject;

class InspectorWindow {
public:
    // Draws the window; the overlay calls it inside an ImGui frame while the inspector is open.
    void Draw();

private:
    void DrawTree();
    void DrawNode(SceneObject& object);
    void SelectInTree(Object& entry);
    void ScrollToIfNewlySelected(const Object& entry) const;
    void DrawSelected(Object& selected);
    void DrawWriteBack(Object& selected);
    void DrawFieldsOf(Object& owner, const char* title);

    Ref<Object> revealed;  // the selection whose parents the tree has opened
};

} // namespace platform
