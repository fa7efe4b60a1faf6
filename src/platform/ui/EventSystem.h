#pragma once
// Pointer input for the UI: what the pointer is over, which control is selected, and click
// delivery. ProcessInput runs once per frame at step 1, right after input is read and the layout
// pass has run (UpdateUi in UiFrame.h does both), so handlers run before any behaviour's Update
// and whatever they set is seen by the Updates of the same frame.
//
// The pointer is the mouse; the first finger on a touch screen drives it (see InputState.h).
//   press    the topmost hit (UiRaycaster) is the pressed target; the nearest Selectable on it
//            or above it is the pressed control, and becomes the selected object when it is
//            interactable. A press on anything else, or on nothing, clears the selection.
//   release  when the topmost hit under the release leads to the same control, and it is still
//            interactable, its OnPointerClick runs (a Button raises onClick).
// A press through a canvas group that does not block raycasts reaches what is under it; one
// caught by a group that blocks but is not interactable clicks nothing.
//
//   if (Input::GetMouseButtonDown(0) && !EventSystem::IsPointerOverGameObject()) Launch();
//
// The state (pressed control, selection) is held in weak references, so it reads as empty once
// those objects are gone, whatever runtime made them.
#include "platform/math/Vector2.h"

#include <vector>

namespace platform {

class SceneObject;

class EventSystem {
public:
    EventSystem() = delete;

    // The mouse (or the first finger) is over an image that takes hits, under canvas groups that
    // block raycasts and are interactable.
    static bool IsPointerOverGameObject();
    // The same for one pointer: -1 the mouse, otherwise the finger id of a current touch (false
    // when no touch has that id).
    static bool IsPointerOverGameObject(int pointerId);

    static SceneObject* CurrentSelectedGameObject();  // nullptr when nothing is selected
    static void SetSelectedGameObject(SceneObject* object);

    // Images that take hits under a screen point (pixels, bottom-left origin), topmost first.
    static std::vector<SceneObject*> RaycastAll(Vector2 screenPoint);

    static void ProcessInput();  // frame step 1, after input is read and the layout pass

private:
    static bool OverInteractable(Vector2 screenPoint);
    static void Press(Vector2 screenPoint);
    static void Release(Vector2 screenPoint);
};

} // namespace platform
