#pragma once
// Finds the UI images under a screen point: every active Image with raycastTarget set whose
// rectangle holds the point, inside the masks above it, under canvas groups that all block
// raycasts, on canvases that are drawn. Hits come topmost first: later canvases over earlier ones,
// later siblings and children over what was drawn before them.
#include "platform/math/Vector2.h"

#include <vector>

namespace platform {

class SceneObject;

class UiRaycaster {
public:
    struct Hit {
        SceneObject* object;
        bool interactable;  // every canvas group above allows interaction
    };

    static void RaycastAll(Vector2 screenPoint, std::vector<Hit>& out);  // pixels, bottom-left origin
};

} // namespace platform
