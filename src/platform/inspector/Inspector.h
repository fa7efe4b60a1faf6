#pragma once
// The developer inspector's model, apart from any window: whether its panel is open, the tree
// it lists (the active scene, the persistent objects, the loaded templates and assets), the
// selection, the edits made through it and the result of the last write-back. One per process,
// as the developer console; the panel (services/imgui/InspectorWindow) draws it, the console's
// commands "Inspector" (open or close) and "Inspect NAME" (open on an object or asset) drive it.
//
//   Inspector& inspector = Inspector::Instance();
//   inspector.Select(hub);
//   inspector.Edit(*component, field);          // the live component changes at once
//   WriteBackResult result = inspector.WriteSelected();
//
// Everything it holds is a weak reference: a scene reload leaves nothing dangling, and an edit
// whose component is gone is dropped.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/inspector/InspectedField.h"
#include "platform/inspector/WriteBack.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ConsoleCommands;

class Inspector {
public:
    static Inspector& Instance();
    static void ConsoleCommands(ConsoleCommands& commands);

    struct Section {
        std::string title;             // "Scene Game", "Persistent", "Templates", "Assets"
        std::vector<Object*> entries;  // scene objects (each with its subtree) or assets
    };
    // What the tree shows, from the current runtime and resource store.
    std::vector<Section> Sections() const;

    bool open = false;

    void Select(Object* object);
    Object* Selected() const { return selected.Get(); }
    // The first object with this name (or "Parent/Child" path) in the active scene, then the
    // persistent one, else the loaded template or asset of that name; false when none is.
    bool SelectByName(std::string_view name);

    // Writes the value into the live component or asset through its field list and notes the
    // field as edited; false when the field is not an editable one of `owner`.
    bool Edit(Object& owner, const InspectedField& field);
    bool HasEdits(const Object& object) const;
    // Writes the selected object's edits to its file (WriteBack.h), logs the result in one line
    // and keeps it for the panel. The edits that were written are forgotten.
    const WriteBackResult& WriteSelected();
    const WriteBackResult& LastResult() const { return lastResult; }

    // "Parent/Child": an object's names from its root down.
    static std::string PathOf(const SceneObject& object);

private:
    static void ToggleCommand();
    static void InspectCommand(std::string objectName);

    Ref<Object> selected;
    std::vector<FieldEdit> edits;
    WriteBackResult lastResult;
};

} // namespace platform
