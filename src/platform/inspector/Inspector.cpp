/*
 * Holds the state behind the inspector panel and its two console commands. Selecting sets the
 * object that WriteSelected acts on; Edit changes the live field at once and notes only its owner
 * and path, and WriteSelected passes those notes to WriteBack. Objects are looked up through the
 * current Runtime and Resources, and either may be absent.
 */
#include "platform/inspector/Inspector.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/data/Resources.h"
#include "platform/services/DeveloperConsole.h"

#include <algorithm>

namespace platform {
namespace {

// The pointers are borrowed from the scene, which keeps ownership, so the list is good only while
// those roots exist.
std::vector<Object*> RootsOf(const Scene& scene) {
    std::vector<Object*> roots;
    for (const auto& root : scene.Roots()) roots.push_back(root.get());
    return roots;
}

SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->name == name) return child.get();
    }
    return nullptr;
}

// "A/B/C": the root A of the scene, its child B, B's child C.
SceneObject* FindPath(const Scene& scene, std::string_view path) {
    std::vector<std::string_view> names;
    // Each pass adds one name and the last runs when no slash is left: "A/B" gives "A", then "B".
    // There is always at least one name, so names[0] below is valid.
    for (size_t from = 0, slash = 0; slash != std::string_view::npos; from = slash + 1) {
        slash = path.find('/', from);
        names.push_back(path.substr(from, slash == std::string_view::npos ? slash : slash - from));
    }
    SceneObject* at = nullptr;
    for (const auto& root : scene.Roots()) {
        // The first root with the name is the one followed, even if a later root shares it.
        if (!at && root->name == names[0]) at = root.get();
    }
    // A missing child sets the pointer to null, which ends the loop and becomes the result.
    for (size_t i = 1; at && i < names.size(); ++i) at = ChildNamed(*at, names[i]);
    return at;
}

SceneObject* FindInScene(const Scene& scene, std::string_view name) {
    // A name with a slash is read as a full path starting at a root; a bare name is left to the
    // scene's own search.
    return name.find('/') == std::string_view::npos ? scene.Find(name) : FindPath(scene, name);
}

Object* FindResource(std::string_view name) {
    Resources* resources = Resources::CurrentOrNull();
    if (!resources) return nullptr;
    return resources->FindLoaded(name);
}

} // namespace

Inspector& Inspector::Instance() {
    static Inspector inspector;
    return inspector;
}

void Inspector::ConsoleCommands(platform::ConsoleCommands& commands) {
    commands.Add("Inspector", &ToggleCommand, {});
    commands.Add("Inspect", &InspectCommand, {"objectName"});
}

void Inspector::ToggleCommand() {
    Inspector& inspector = Instance();
    inspector.open = !inspector.open;
    Log::Info(inspector.open ? "inspector open (F2 closes it)" : "inspector closed");
}

void Inspector::InspectCommand(std::string objectName) {
    Inspector& inspector = Instance();
    // A failed lookup leaves the selection and the panel as they were.
    if (!inspector.SelectByName(objectName)) {
        Log::Warning("Inspect: nothing named \"" + objectName + "\" in the scenes or the loaded templates and assets");
        return;
    }
    inspector.open = true;
}

// Built anew at each call from borrowed pointers, so don't keep the result across a scene or
// resource change. Without a runtime the two scene sections are left out; with a resource store,
// Templates and Assets are listed even when empty.
std::vector<Inspector::Section> Inspector::Sections() const {
    std::vector<Section> sections;
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        sections.push_back({"Scene " + runtime->ActiveScene().Name(), RootsOf(runtime->ActiveScene())});
        sections.push_back({"Persistent", RootsOf(runtime->PersistentScene())});
    }
    if (Resources* resources = Resources::CurrentOrNull()) {
        Section templates{"Templates", {}}, assets{"Assets", {}};
        for (const auto& [name, resource] : resources->Loaded()) {
            (dynamic_cast<SceneObject*>(resource.get()) ? templates : assets).entries.push_back(resource.get());
        }
        sections.push_back(std::move(templates));
        sections.push_back(std::move(assets));
    }
    return sections;
}

void Inspector::Select(Object* object) {
    // The last result belongs to the selection, so it is cleared when another object is chosen and
    // kept when the same one is selected again. The comparison has to come before the assignment.
    if (object != selected.Get()) lastResult = {};
    selected = object;
}

bool Inspector::SelectByName(std::string_view name) {
    Object* found = nullptr;
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        found = FindInScene(runtime->ActiveScene(), name);
        if (!found) found = FindInScene(runtime->PersistentScene(), name);
    }
    if (!found) found = FindResource(name);
    if (found) Select(found);
    return found != nullptr;
}

bool Inspector::Edit(Object& owner, const InspectedField& field) {
    // A refused value returns before anything is noted, so edits lists only fields that were
    // really written.
    if (!field.editable || !WriteInspectedField(owner, field)) return false;
    const auto same = [&](const FieldEdit& edit) { return edit.owner.Get() == &owner && edit.path == field.path; };
    // A field is noted once however often it changes, because the note carries no value.
    if (std::none_of(edits.begin(), edits.end(), same)) edits.push_back({&owner, field.path});
    return true;
}

bool Inspector::HasEdits(const Object& object) const {
    // Uses the same test by which WriteSelected forgets edits, so this turns false for an object
    // once its write succeeds.
    return std::any_of(edits.begin(), edits.end(), [&](const FieldEdit& edit) { return EditBelongsTo(edit, object); });
}

const WriteBackResult& Inspector::WriteSelected() {
    // Edits whose owner is gone are dropped first, so WriteBack isn't handed a dead reference.
    std::erase_if(edits, [](const FieldEdit& edit) { return !edit.owner; });
    Object* object = selected.Get();
    Resources* resources = Resources::CurrentOrNull();
    if (!object || !resources) {
        lastResult = {false, "nothing is selected; nothing written"};
    } else {
        lastResult = WriteBack(*object, edits, *resources);
        // After a failure the edits stay, so the write can be tried again; edits of other objects
        // stay in either case.
        if (lastResult.ok) std::erase_if(edits, [&](const FieldEdit& edit) { return EditBelongsTo(edit, *object); });
    }
    if (lastResult.ok) Log::Info("inspector: " + lastResult.message);
    else Log::Warning("inspector: " + lastResult.message);
    return lastResult;
}

std::string Inspector::PathOf(const SceneObject& object) {
    // Climbs to the root and puts the names together on the way back, giving the same "A/B/C" form
    // that FindPath reads.
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

} // namespace platform
