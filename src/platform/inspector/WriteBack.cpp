/*
 * Carries the inspector's edits of one object into its data file and then into the template in
 * memory. WriteBack first refuses an object without a template or asset file, then reads the file,
 * finds each edit's place through the parsed form and changes the text held in a Target. The disk
 * is written once, after the object's edits have all succeeded and the result parses again, so an
 * earlier return leaves the file as it was. Copying into the template comes last, so a failed
 * write does not change it. The steps that can fail return a problem text, empty on success.
 */
#include "platform/inspector/WriteBack.h"

#include "platform/core/Asset.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Resources.h"
#include "platform/data/FieldJson.h"
#include "platform/data/JsonText.h"
#include "platform/inspector/DataFileWriter.h"
#include "platform/inspector/FieldPath.h"
#include "platform/inspector/InspectedField.h"
#include "platform/inspector/FileForm.h"
#include "platform/inspector/JsonTextEdit.h"

#include <filesystem>

namespace platform {
namespace {

// Null when the object is neither a scene object nor an asset, or carries no origin;
// WriteBackRefusal and WriteBackFile test for that.
const DataOrigin* OriginOf(const Object& object) {
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->origin;
    if (auto* asset = dynamic_cast<const Asset*>(&object)) return asset->origin;
    return nullptr;
}

std::string NameOf(const Object& object) {
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->name;
    if (auto* asset = dynamic_cast<const Asset*>(&object)) return asset->name;
    return "this object";
}

// Follows the steps without changing the JSON: no steps give the root itself, and a step that does
// not fit gives null. The result points into `root`, so it lasts only as long as that does.
const Json* JsonAt(const Json& root, const std::vector<PathStep>& steps) {
    const Json* at = &root;
    for (const PathStep& step : steps) {
        // Checked before the lookup below, because a const Json must not be indexed with a missing
        // key or an index past its end.
        if (step.IsIndex() ? !at->is_array() || step.index >= at->size() : !at->is_object() || !at->contains(step.key)) return nullptr;
        at = step.IsIndex() ? &(*at)[step.index] : &(*at)[step.key];
    }
    return at;
}

// The index of the entry of `type` in the object's "components", or -1.
long ComponentEntry(const Json* object, const std::string& type) {
    const Json* list = object && object->is_object() && object->contains("components") ? &(*object)["components"] : nullptr;
    if (!list || !list->is_array()) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        if (entry.is_object() && entry.value("type", "") == type) return static_cast<long>(i);
    }
    return -1;
}

// Where the edit's field stands in the file, or why it has no place there.
std::string Locate(const FieldEdit& edit, const Json& file, const std::vector<PathStep>& objectPath, std::vector<PathStep>& steps) {
    std::optional<std::vector<PathStep>> fieldPath = SplitPath(edit.path);
    if (!fieldPath) return "\"" + edit.path + "\" is not a field path";
    auto* component = dynamic_cast<Component*>(edit.owner.Get());
    // A component's fields are looked up below the object's entry, those of any other owner from
    // the top of the file.
    steps = component ? objectPath : std::vector<PathStep>{};
    // Transform fields are keys of the object's entry itself; other components have their own
    // entry in its "components" list. With the object at children[0] and its component third in
    // that list, the field speed becomes children[0].components[2].speed.
    if (component && component != &component->GetTransform()) {
        const long entry = ComponentEntry(JsonAt(file, objectPath), component->Type().name);
        if (entry < 0) return component->Type().name + " is not in this object's entry of the file (the scene or code added it)";
        steps.push_back({"components", 0});
        steps.push_back({"", static_cast<size_t>(entry)});
    }
    steps.insert(steps.end(), fieldPath->begin(), fieldPath->end());
    return "";
}

// Sets one edit's value in `text`; empty, or why it could not.
std::string ApplyEdit(const FieldEdit& edit, const Json& file, const std::vector<PathStep>& objectPath, std::string& text) {
    std::vector<PathStep> steps;
    if (std::string problem = Locate(edit, file, objectPath, steps); !problem.empty()) return problem;
    Json value;
    // Null when the file does not have the field yet.
    const Json* existing = JsonAt(file, steps);
    // The visitor hands over the field's address and type, so the value comes from the live
    // object, not from the edit. `edit.owner` must be set, which ApplyEdits checks.
    const bool found = VisitFieldAt(*edit.owner, edit.path, [&](void* field, const FieldType& type) {
        value = InFileForm(field, type, existing);
        return true;
    });
    if (!found) return "\"" + edit.path + "\" is not a field of it";
    return SetJsonValue(text, steps, value);
}

// Why the file that placed this copy hides the edit's field: its entry sets the field itself.
std::string HiddenByPlacement(const FieldEdit& edit, const Json& file, const DataOrigin& placement) {
    const Json* entry = JsonAt(file, SplitPath(placement.Path()).value_or(std::vector<PathStep>{}));
    auto* component = dynamic_cast<Component*>(edit.owner.Get());
    const std::optional<std::vector<PathStep>> fieldPath = SplitPath(edit.path);
    if (!entry || !component || !fieldPath || fieldPath->empty()) return "";
    if (component != &component->GetTransform()) {
        const long index = ComponentEntry(entry, component->Type().name);
        entry = index < 0 ? nullptr : &(*entry)["components"][static_cast<size_t>(index)];
    }
    // The first key decides: an edit of offset.x counts as hidden when the entry sets offset,
    // whatever it holds inside.
    const std::string& key = fieldPath->front().key;
    if (!entry || !entry->contains(key)) return "";
    return placement.File() + " sets " + key + " on this copy itself, so the template's would not show here";
}

// `text` takes the edits one by one, while `parsed` stays as the file was read; places are looked
// up in `parsed`.
struct FileText {
    std::string resolved, text;
    Json parsed;
};

std::string ReadFile(const std::string& dataDir, const std::string& relative, FileText& file) {
    std::string problem;
    file.resolved = DataFileWriter::Resolve(dataDir, relative, problem);
    if (file.resolved.empty()) return problem;
    if (problem = DataFileWriter::Read(file.resolved, file.text); !problem.empty()) return problem;
    file.parsed = ParseJsonText(file.text, &problem);
    return file.parsed.is_discarded() ? relative + " " + problem : "";
}

// The file to write, the file that placed the copy (when one did) and the object's place.
struct Target {
    FileText file, placing;
    std::vector<PathStep> objectPath;
};

std::string ReadTarget(const std::string& dataDir, const DataOrigin& origin, Target& target) {
    if (std::string problem = ReadFile(dataDir, origin.File(), target.file); !problem.empty()) return problem;
    // Without a placement `placing` stays empty, and ApplyEdits looks at it under the same
    // condition.
    if (origin.Placement()) {
        if (std::string problem = ReadFile(dataDir, origin.Placement()->File(), target.placing); !problem.empty()) return problem;
    }
    std::optional<std::vector<PathStep>> objectPath = SplitPath(origin.Path());
    if (!objectPath) return origin.File() + ": \"" + origin.Path() + "\" is not a place in the file";
    target.objectPath = std::move(*objectPath);
    return "";
}

// Sets each of the selected object's edits in the text, counting them; or says why not.
std::string ApplyEdits(const Object& selected, const std::vector<FieldEdit>& edits, const DataOrigin& origin, Target& target, int& written) {
    for (const FieldEdit& edit : edits) {
        if (!edit.owner || !EditBelongsTo(edit, selected)) continue;
        std::string problem = origin.Placement() ? HiddenByPlacement(edit, target.placing.parsed, *origin.Placement()) : "";
        // Earlier edits may already be in the text at this point, but that is the Target's copy,
        // which WriteBack drops.
        if (!problem.empty()) return problem;
        if (problem = ApplyEdit(edit, target.file.parsed, target.objectPath, target.file.text); !problem.empty()) {
            return origin.File() + ": " + edit.path + ": " + problem;
        }
        ++written;
    }
    // The edits were spliced in as text, so the whole is parsed once more before it may reach the
    // disk.
    if (written > 0 && ParseJsonText(target.file.text).is_discarded()) return origin.File() + ": the edited text would not be JSON";
    return "";
}

WriteBackResult Refused(const std::string& why) { return {false, why + "; nothing written"}; }

// The object of `tree` stamped with `origin`: found by its stamp, not by the place in the file,
// since an entry the loader left out moves the later ones up.
SceneObject* FindStamped(SceneObject* tree, const DataOrigin& origin) {
    // A null tree also ends here, so TemplateObject can pass on a failed cast.
    if (!tree || (tree->origin && tree->origin->Unplaced() == origin.Unplaced())) return tree;
    for (const auto& child : tree->Children()) {
        if (SceneObject* found = FindStamped(child.get(), origin)) return found;
    }
    return nullptr;
}

// The template's own object that `origin` names, from which the store makes its copies.
SceneObject* TemplateObject(Resources& resources, const DataOrigin& origin) {
    if (origin.Kind() != DataFileKind::Template) return nullptr;
    // The store is asked by the bare file name: templates/Tank.json is looked up as Tank.
    return FindStamped(dynamic_cast<SceneObject*>(resources.Find(std::filesystem::path(origin.File()).stem().string())), origin);
}

// Pairs the transform with the transform and other components by the identity of their type
// object; null when the object has none of that type.
Component* SameComponentOn(SceneObject& object, const Component& like) {
    if (&like == &like.GetTransform()) return &object.GetTransform();
    for (const auto& component : object.Components()) {
        if (&component->Type() == &like.Type()) return component.get();
    }
    return nullptr;
}

// Copies the edited field of a template's copy into the template, through both field lists.
void CopyIntoTemplate(const FieldEdit& edit, SceneObject* original) {
    auto* edited = dynamic_cast<Component*>(edit.owner.Get());
    Component* target = edited && original ? SameComponentOn(*original, *edited) : nullptr;
    // When the edited object is the template itself, both are the same component and the value is
    // already there.
    if (!target || target == edited) return;
    VisitFieldAt(*edited, edit.path, [&](void* from, const FieldType& type) {
        return VisitFieldAt(*target, edit.path, [&](void* to, const FieldType& targetType) {
            // The copy works on untyped pointers, so both fields must share the very same
            // FieldType.
            if (&targetType == &type) type.copy(to, from);
            return true;
        });
    });
}

} // namespace

bool EditBelongsTo(const FieldEdit& edit, const Object& selected) {
    const Object* owner = edit.owner.Get();
    // A component counts for the object it sits on, so a child's components do not belong to its
    // parent. An empty owner matches nothing.
    if (auto* component = dynamic_cast<const Component*>(owner)) return &component->GetSceneObject() == &selected;
    return owner == &selected;
}

// The origin is tested for null before its kind is read. Keep these cases in step with
// WriteBackFile, which gives no file for the same objects.
std::string WriteBackRefusal(const Object& selected) {
    const DataOrigin* origin = OriginOf(selected);
    if (!origin && dynamic_cast<const Asset*>(&selected)) return NameOf(selected) + " has no asset file (code, a sound or a picture made it)";
    if (!origin) return NameOf(selected) + " was made by code, not loaded from a template or asset file";
    if (origin->Kind() == DataFileKind::Scene) return NameOf(selected) + " is written in the scene file " + origin->File() + ", not in a template";
    return "";
}

std::string WriteBackFile(const Object& selected) {
    const DataOrigin* origin = OriginOf(selected);
    return origin && origin->Kind() != DataFileKind::Scene ? origin->File() : "";
}

WriteBackResult WriteBack(Object& selected, const std::vector<FieldEdit>& edits, Resources& resources) {
    if (std::string why = WriteBackRefusal(selected); !why.empty()) return Refused(why);
    // Not null here, since WriteBackRefusal has turned away objects without an origin.
    const DataOrigin& origin = *OriginOf(selected);
    Target target;
    if (std::string problem = ReadTarget(resources.DataDir(), origin, target); !problem.empty()) return Refused(problem);
    int written = 0;
    if (std::string problem = ApplyEdits(selected, edits, origin, target, written); !problem.empty()) return Refused(problem);
    if (written == 0) return {true, NameOf(selected) + ": no edited fields to write"};
    if (std::string failure = DataFileWriter::Replace(target.file.resolved, target.file.text); !failure.empty()) return {false, failure};
    SceneObject* original = TemplateObject(resources, origin);
    // The same filter as in ApplyEdits, so that the template takes no edit the file did not get.
    for (const FieldEdit& edit : edits) {
        if (edit.owner && EditBelongsTo(edit, selected)) CopyIntoTemplate(edit, original);
    }
    return {true, "wrote " + std::to_string(written) + " field" + (written == 1 ? "" : "s") + " of " + NameOf(selected) + " to " + origin.File()};
}

} // namespace platform
