/*
 * Turns parsed JSON into live objects in two passes. The first walks the file from the top, makes
 * or copies each scene object, applies its header, components and children, and queues the object
 * references it meets. The second, ResolveReferences, fills the queued fields, so it has to run
 * after the tree is built and while its objects are alive. One TreeBuilder serves one file: its
 * ids, pending list and current path are shared by all steps. Templates and curves come from the
 * Resources store, and a bad entry is reported through the context and skipped while its
 * neighbours are still built.
 */
#include "platform/data/SceneLoader.h"

#include "platform/core/Asset.h"
#include "platform/core/Layers.h"
#include "platform/data/CurveAsset.h"
#include "platform/data/FieldJson.h"
#include "platform/data/Instantiate.h"
#include "platform/data/ParsedJsonFiles.h"
#include "platform/data/Resources.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace platform {
namespace {

// Where in the file the builder is, for messages: a step is added for the length of a scope and
// cut off after it, so that reading an object or a component makes no path text of its own.
class PathStep {
public:
    // The old length is taken before the append, so the destructor can cut back to it. Nested
    // steps have to end in reverse order, which scopes ensure: "objects" grows to "objects[2]",
    // then "objects[2].children", and shrinks the same way.
    PathStep(std::string& path, const char* key) : path(path), kept(path.size()) { path.append(".").append(key); }
    PathStep(std::string& path, size_t index) : path(path), kept(path.size()) {
        path.append("[").append(std::to_string(index)).append("]");
    }
    ~PathStep() { path.resize(kept); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;

private:
    std::string& path;
    size_t kept;
};

// A reference waiting for the second pass. The field pointer leads into an object already built,
// so that object must stay at its address until ResolveReferences has run; handing on its
// unique_ptr does not move it.
struct PendingRef {
    std::string text;
    void* field;
    const FieldType* type;
    std::string path;
};

// Builds the objects of one file; references are resolved once the whole file is built, so a
// "#id" may name an object that comes later in the file.
class TreeBuilder {
public:
    // Both callbacks capture this builder, so it has to stay where it was made for as long as its
    // context is used.
    TreeBuilder(const std::string& file, DataFileKind kind, Resources& store) : resources(store) {
        context.file = file;
        const std::string folder = resources.DataDir() + "/";
        // The origin holds the path relative to the data folder: with DataDir() "data",
        // "data/scenes/Main.json" becomes "scenes/Main.json". A file elsewhere keeps its full
        // path.
        wholeFile = DataOrigin::OfFile(kind, file.starts_with(folder) ? file.substr(folder.size()) : file);
        // Nothing is looked up here, because the target's id may not be registered yet.
        context.resolveRef = [this](const std::string& text, void* field, const FieldType& type, const std::string& at) {
            pending.push_back({text, field, &type, at});
            return true;
        };
        // Curves are resources and have no ids in the file, so they can be found at once instead
        // of waiting for the second pass.
        context.findCurve = [this](const std::string& name, const std::string& at) -> const Curve* {
            auto* asset = FindResourceOf<CurveAsset>(name, at, "curve resource");
            return asset ? &asset->curve : nullptr;
        };
    }

    std::shared_ptr<const Json> Parse() {
        std::string problem;
        std::shared_ptr<const Json> parsed = ParsedJsonFiles::Get(context.file, problem);
        if (!parsed) context.Error("", problem);
        return parsed;
    }

    // The objects of a scene file's "objects" list.
    void BuildRoots(const Json& list, std::vector<std::unique_ptr<SceneObject>>& roots) {
        path = "objects";
        for (size_t i = 0; i < list.size(); ++i) {
            PathStep step(path, i);
            // The origin uses the index in the file, not the position in roots, so the two differ
            // once an entry has been skipped.
            if (auto object = BuildObject(list[i], wholeFile->Child("objects", i))) roots.push_back(std::move(object));
        }
    }

    // The object of `data`, which stands at `place` in this file.
    std::unique_ptr<SceneObject> BuildObject(const Json& data, const DataOrigin* place) {
        // A null result comes from here or from a failed template copy, in both cases before this
        // entry has queued any reference. No pending field can therefore point into a discarded
        // object.
        if (!data.is_object()) {
            context.Error(path, "expected an object, found " + DescribeJson(data));
            return nullptr;
        }
        const auto templateKey = data.find("template");
        std::unique_ptr<SceneObject> object = templateKey == data.end() ? std::make_unique<SceneObject>("SceneObject") // ApplyHeader names it
                                                                          : CopyTemplate(*templateKey);
        if (!object) return nullptr;
        // The order lets the file override the template: the copy comes first, then the header,
        // then component fields. A "Transform" entry among the components is thus applied after
        // the header's position, rotation and scale.
        ApplyHeader(data, *object);
        object->origin = templateKey == data.end() ? place : PlacedCopy(object->origin, place);
        Register(data, object.get());
        if (auto it = data.find("components"); it != data.end()) BuildComponents(*it, *object);
        if (auto it = data.find("children"); it != data.end()) BuildChildren(*it, *object, place);
        ReportUnknownKeys(data, {"id", "name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                                 "children", "template"});
        return object;
    }

    // A null target has already been reported by Lookup, so only a refused type gets a message
    // here. In both cases the remaining references are still resolved.
    void ResolveReferences() {
        for (const PendingRef& ref : pending) {
            Object* target = Lookup(ref.text, ref.path);
            if (target && !ref.type->setRef(ref.field, target)) {
                context.Error(ref.path, "\"" + ref.text + "\" names something of the wrong type for this field");
            }
        }
        pending.clear();
    }

    Resources& resources;
    JsonReadContext context;
    const DataOrigin* wholeFile;

private:
    // A copy of a template keeps its template's origin, placed by the entry at `place`.
    static const DataOrigin* PlacedCopy(const DataOrigin* copied, const DataOrigin* place) {
        // A template without an origin gives a copy without one.
        return copied ? copied->PlacedBy(place) : nullptr;
    }

    std::unique_ptr<SceneObject> CopyTemplate(const Json& name) {
        if (!name.is_string() || !name.get_ref<const std::string&>().starts_with("@")) {
            context.Error(path + ".template", "expected \"@TemplateName\", found " + DescribeJson(name));
            return nullptr;
        }
        // "@TutorialHand" is looked up as "TutorialHand". The store keeps the original, and each
        // use gets its own tree, so overrides from this file do not reach the template.
        auto* original = FindResourceOf<SceneObject>(name.get_ref<const std::string&>().substr(1), path + ".template", "template");
        return original ? CopyTree(*original) : nullptr;
    }

    // Each value starts as what the object already has and is written back after reading. A
    // missing key therefore keeps the template's value, or the default of a new object, and a file
    // that gives only "position" leaves rotation and scale as they were.
    void ApplyHeader(const Json& data, SceneObject& object) {
        ReadText(data, "name", object.name);
        ReadText(data, "tag", object.tag);
        ReadLayer(data, object);
        bool active = object.ActiveSelf();
        ReadValue(data, "active", &active, FieldTypeOf<bool>());
        object.SetActive(active);
        Transform& t = object.GetTransform();
        Vector3 position = t.LocalPosition(), scale = t.LocalScale();
        Quaternion rotation = t.LocalRotation();
        ReadValue(data, "position", &position, FieldTypeOf<Vector3>());
        ReadValue(data, "rotation", &rotation, FieldTypeOf<Quaternion>());
        ReadValue(data, "scale", &scale, FieldTypeOf<Vector3>());
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        t.SetLocalScale(scale);
    }

    void ReadValue(const Json& data, const char* key, void* field, const FieldType& type) {
        auto it = data.find(key);
        if (it == data.end()) return;
        PathStep step(path, key);
        ReadField(*it, field, type, context, path);
    }

    void ReadText(const Json& data, const char* key, std::string& out) {
        ReadValue(data, key, &out, FieldTypeOf<std::string>());
    }

    void ReadLayer(const Json& data, SceneObject& object) {
        auto it = data.find("layer");
        if (it == data.end()) return;
        // The range is tested on the wide integer before the cast to int, so a huge number cannot
        // wrap into a valid layer. 31 is accepted; 32, -1 and 2.0 fall through to the error, and
        // the layer stays unchanged.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() < 32) {
            object.layer = static_cast<int>(it->get<long long>());
        } else if (auto layer = it->is_string() ? Layers::NameToLayer(it->get<std::string>()) : std::nullopt) {
            object.layer = *layer;
        } else {
            context.Error(path + ".layer", "expected a layer number 0-31 or a layer name, found " + DescribeJson(*it));
        }
    }

    // Objects and components share one set of ids per file. On a duplicate, emplace leaves the map
    // alone, so the first holder keeps the id and later references go to it.
    void Register(const Json& data, Object* object) {
        auto it = data.find("id");
        if (it == data.end()) return;
        if (!it->is_string() || it->get<std::string>().empty()) {
            context.Error(path + ".id", "expected a non-empty text, found " + DescribeJson(*it));
        } else if (!ids.emplace(it->get<std::string>(), object).second) {
            context.Error(path + ".id", "the id \"" + it->get<std::string>() + "\" is used twice in this file");
        }
    }

    void BuildComponents(const Json& list, SceneObject& object) {
        PathStep step(path, "components");
        if (!list.is_array()) {
            context.Error(path, "expected a list of components, found " + DescribeJson(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            PathStep item(path, i);
            BuildComponent(list[i], object);
        }
    }

    void BuildComponent(const Json& data, SceneObject& object) {
        Component* component = FindOrAddComponent(data, object);
        if (!component) return;
        // This also gives an id to a component that came with a template, so "#id" can reach it
        // once this file lists it.
        Register(data, component);
        // The void pointer is made from a Component* and cast back to the same type; passing a
        // derived pointer type here would break that round trip.
        auto visit = [](void* c, FieldVisitor& v) { static_cast<Component*>(c)->Fields(v); };
        ReadFields(data, component, visit, context, path, true, {"type", "id"});
    }

    Component* FindOrAddComponent(const Json& data, SceneObject& object) {
        auto it = data.is_object() ? data.find("type") : data.end();
        if (it == data.end() || !it->is_string()) {
            context.Error(path, "expected a component with a \"type\", found " + DescribeJson(data));
            return nullptr;
        }
        const std::string typeName = it->get<std::string>();
        // The transform belongs to every object already, so an entry for it edits the existing one
        // and nothing is added.
        if (typeName == "Transform") return &object.GetTransform();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type || type->kind != TypeKind::Component) {
            context.Error(path + ".type", "unknown component type \"" + typeName + "\"");
            return nullptr;
        }
        // Matching is by exact type and takes the first hit. A second entry of the same type in
        // one list therefore writes to the component the first one made, and its fields win.
        for (const auto& existing : object.Components()) {
            if (&existing->Type() == type) return existing.get();  // a template's component: fields override
        }
        std::unique_ptr<Object> made = type->create();
        // The static_cast relies on the kind check above. Ownership passes from the registry's
        // Object pointer to the scene object.
        return &object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
    }

    void BuildChildren(const Json& list, SceneObject& object, const DataOrigin* place) {
        PathStep step(path, "children");
        if (!list.is_array()) {
            context.Error(path, "expected a list of objects, found " + DescribeJson(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            PathStep item(path, i);
            // Recursion handles any depth. For a template copy, these children are added to those
            // it brought along.
            if (auto child = BuildObject(list[i], place->Child("children", i))) object.AdoptChild(std::move(child));
        }
    }

    // Views know their length, so a key is compared in full only with known keys of its length.
    void ReportUnknownKeys(const Json& data, std::initializer_list<std::string_view> known) {
        // An unknown key only gives a message; the object is kept with everything that was
        // understood.
        for (const auto& [key, value] : data.items()) {
            const bool isKnown = std::find(known.begin(), known.end(), key) != known.end();
            if (!isKnown) context.Error(path + "." + key, "unknown key");
        }
    }

    // The first character picks the source: "#door" looks for the id "door" in this file, and any
    // other prefix, as in "@Door", asks the store for "Door".
    Object* Lookup(const std::string& text, const std::string& at) {
        const std::string name = text.substr(1);
        if (text[0] == '#') {
            auto it = ids.find(name);
            if (it != ids.end()) return it->second;
            context.Error(at, "no object or component in this file has the id \"" + name + "\"");
            return nullptr;
        }
        return FindResource(name, at);
    }

    // The resource "@name", or nullptr after one message naming this file and `at`.
    Object* FindResource(const std::string& name, const std::string& at, const std::string& kind = "resource") {
        // The checks run from cheap to costly, and Find comes last because it may load a file. The
        // loading test has to precede it: if template A holds "@B" and B holds "@A", the inner
        // "@A" is reported here instead of loading A again without end.
        if (!Resources::IsPlainName(name)) {
            context.Error(at, "\"" + name + "\" is not a plain resource name (a folder, a leading dot or NUL)");
        } else if (resources.IsLoading(name)) {
            context.Error(at, "\"" + name + "\" refers to itself while it loads; left empty");
        } else if (!resources.Exists(name)) {
            context.Error(at, "no " + kind + " named \"" + name + "\"");
        } else {
            return resources.Find(name);  // a file that is there but cannot be loaded says why itself
        }
        return nullptr;
    }

    template <class T> T* FindResourceOf(const std::string& name, const std::string& at, const std::string& kind) {
        Object* found = FindResource(name, at, kind);
        T* typed = dynamic_cast<T*>(found);
        // A missing resource was already reported by FindResource, so this message is kept for one
        // that exists but has another type.
        if (found && !typed) context.Error(at, "\"" + name + "\" is not a " + kind);
        return typed;
    }

    std::string path;  // of the object, component or value being read
    std::map<std::string, Object*> ids;
    std::vector<PendingRef> pending;
};

} // namespace

// False means that the file could not be parsed or has no "objects" list. Single bad entries still
// give true, and built objects are appended to whatever roots holds.
bool SceneLoader::BuildScene(const std::string& path, std::vector<std::unique_ptr<SceneObject>>& roots, Resources& resources) {
    TreeBuilder builder(path, DataFileKind::Scene, resources);
    std::shared_ptr<const Json> data = builder.Parse();
    if (!data) return false;
    auto objects = data->is_object() ? data->find("objects") : data->end();
    if (objects == data->end() || !objects->is_array()) {
        builder.context.Error("objects", "expected a list of objects");
        return false;
    }
    builder.BuildRoots(*objects, roots);
    builder.ResolveReferences();
    return true;
}

std::unique_ptr<SceneObject> SceneLoader::BuildTemplate(const std::string& path, Resources& resources) {
    TreeBuilder builder(path, DataFileKind::Template, resources);
    std::shared_ptr<const Json> data = builder.Parse();
    if (!data) return nullptr;
    // The root takes the whole file as its place, since a template file is one object and not a
    // list.
    std::unique_ptr<SceneObject> root = builder.BuildObject(*data, builder.wholeFile);
    builder.ResolveReferences();
    return root;
}

std::unique_ptr<Asset> SceneLoader::BuildAsset(const std::string& path, const std::string& name, Resources& resources) {
    TreeBuilder builder(path, DataFileKind::Asset, resources);
    std::shared_ptr<const Json> data = builder.Parse();
    if (!data) return nullptr;
    auto typeKey = data->is_object() ? data->find("type") : data->end();
    const TypeInfo* type = typeKey != data->end() && typeKey->is_string() ? TypeRegistry::Find(typeKey->get<std::string>()) : nullptr;
    // The kind check makes the static_cast below valid; a component's type name is refused here.
    if (!type || type->kind != TypeKind::Asset) {
        builder.context.Error("type", "expected the name of an asset type, found " +
                                          (typeKey == data->end() ? std::string("nothing") : DescribeJson(*typeKey)));
        return nullptr;
    }
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type->create().release()));
    asset->name = name;
    asset->origin = builder.wholeFile;
    auto visit = [](void* a, FieldVisitor& v) { static_cast<Asset*>(a)->Fields(v); };
    ReadFields(*data, asset.get(), visit, builder.context, "", true, {"type"});
    // No ids are registered for an asset, so only "@name" references can succeed; a "#id" gets an
    // error.
    builder.ResolveReferences();
    return asset;
}

} // namespace platform
