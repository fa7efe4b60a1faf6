/*
 * Reads and writes an object's fields by visiting its own field list. For reading, a Flattener
 * turns the nested fields into a flat vector of rows, each with a path and a copy of the value.
 * For writing, the row's path is split again, a PathFinder walks the live fields to it, and Store
 * checks the value and assigns it. Changing a row therefore does nothing until it is written, and
 * the path is looked up afresh at that moment, so an index names whatever element is there by
 * then.
 */
#include "platform/inspector/InspectedField.h"

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/inspector/FieldPath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Has to agree with Store: a kind listed here without a case there would look editable but refuse
// each write. An enumeration without names is left out because Store accepts named values alone.
bool IsEditable(const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Enum: return type.enumNames != nullptr;
    case FieldKind::Bool:
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Vector2:
    case FieldKind::Vector3:
    case FieldKind::Color:
    case FieldKind::Quaternion: return true;
    default: return false;
    }
}

// A component is shown by its scene object's name with its type in brackets, an asset with a
// leading "@". This is display text; Store never reads it back.
std::string RefText(const void* field, const FieldType& type) {
    Object* target = type.getRef(field);
    if (!target) return "none";
    if (auto* object = dynamic_cast<SceneObject*>(target)) return object->name;
    if (auto* component = dynamic_cast<Component*>(target)) return component->GetSceneObject().name + " (" + component->Type().name + ")";
    if (auto* asset = dynamic_cast<Asset*>(target)) return "@" + asset->name;
    return "(object)";
}

std::string EnumText(const void* field, const FieldType& type) {
    const int value = type.getInt(field);
    if (type.enumNames) {
        for (const EnumName& entry : *type.enumNames) {
            if (entry.value == value) return std::string(entry.name) + " (" + std::to_string(value) + ")";
        }
    }
    // A value that no name covers is shown as its bare number.
    return std::to_string(value);
}

std::string Counted(size_t count, const char* what) { return std::to_string(count) + " " + what + (count == 1 ? "" : "s"); }

// Reads the members as consecutive floats starting at the first, so x, y, z or r, g, b, a must
// stay adjacent and in that order. The count may not exceed the four places in number.
void CopyFloats(InspectedField& out, const float* values, int count) {
    for (int i = 0; i < count; ++i) out.number[i] = values[i];
}

void ReadValue(InspectedField& out, void* field, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Bool: out.flag = *static_cast<const bool*>(field); break;
    case FieldKind::Int:
        out.whole = type.getInt(field);
        out.minInt = type.minInt;
        out.maxInt = type.maxInt;
        break;
    case FieldKind::Float: out.number[0] = *static_cast<const float*>(field); break;
    case FieldKind::Vector2: CopyFloats(out, &static_cast<const Vector2*>(field)->x, 2); break;
    case FieldKind::Vector3: CopyFloats(out, &static_cast<const Vector3*>(field)->x, 3); break;
    case FieldKind::Color: CopyFloats(out, &static_cast<const Color*>(field)->r, 4); break;
    case FieldKind::Quaternion: {
        // Shown as three angles, not the four stored components; Store turns them back with
        // Quaternion::Euler.
        const Vector3 euler = static_cast<const Quaternion*>(field)->EulerAngles();
        CopyFloats(out, &euler.x, 3);
        break;
    }
    case FieldKind::String: out.text = "\"" + *static_cast<const std::string*>(field) + "\""; break;
    case FieldKind::Curve: out.text = "curve of " + Counted(static_cast<const Curve*>(field)->keys.size(), "key"); break;
    case FieldKind::Enum:
        out.whole = type.getInt(field);
        out.enumNames = type.enumNames;
        out.text = EnumText(field, type);
        break;
    case FieldKind::Ref: out.text = RefText(field, type); break;
    case FieldKind::List: out.text = Counted(type.size(field), "item"); break;
    // A record has no value of its own; its fields follow as rows.
    case FieldKind::Record: break;
    }
}

// Lists each field with its value, and the fields and elements inside records and lists after it.
class Flattener final : public FieldVisitor {
public:
    Flattener(std::vector<InspectedField>& out, std::string prefix, int depth) : out(out), prefix(std::move(prefix)), depth(depth) {}

    void Visit(const char* name, void* field, const FieldType& type) override {
        Add(name, prefix.empty() ? name : prefix + "." + name, field, type, depth);
    }

private:
    void Add(std::string name, std::string path, void* field, const FieldType& type, int level) {
        // This reference points into the vector, which the recursion below can reallocate. Fill in
        // the row before descending and don't touch it afterwards.
        InspectedField& shown = out.emplace_back();
        shown.path = path;
        shown.name = std::move(name);
        shown.depth = level;
        shown.kind = type.kind;
        shown.editable = IsEditable(type);
        ReadValue(shown, field, type);
        if (type.kind == FieldKind::Record) {
            // The record reports its fields by bare name, so a nested Flattener supplies the path
            // so far as prefix: "level" inside "tuning" becomes "tuning.level".
            Flattener inner(out, path, level + 1);
            type.visit(field, inner);
        } else if (type.kind == FieldKind::List) {
            for (size_t i = 0, n = type.size(field); i < n; ++i) {
                const std::string index = "[" + std::to_string(i) + "]";
                // Elements have no field name to be visited by, so they are added directly. The
                // third element of "weights" gets the name "[2]" and the path "weights[2]".
                Add(index, path + index, type.at(field, i), *type.element, level + 1);
            }
        }
    }

    std::vector<InspectedField>& out;
    std::string prefix;
    int depth;
};

bool AllFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) return false;
    }
    return true;
}

bool Store(void* field, const FieldType& type, const InspectedField& value) {
    // The kind check refuses a row whose path now leads to a field of another kind. All four
    // numbers are tested whatever the kind, which works because unused ones start at 0.
    if (value.kind != type.kind || !AllFinite(value.number, 4)) return false;
    const float* n = value.number;
    switch (type.kind) {
    case FieldKind::Bool: *static_cast<bool*>(field) = value.flag; return true;
    case FieldKind::Int:
        // The limits are taken from the field's type, not from the copies in the row, which a
        // caller could have changed.
        if (value.whole < type.minInt || value.whole > type.maxInt) return false;
        type.setInt(field, value.whole);
        return true;
    case FieldKind::Enum:
        if (!type.enumNames || std::none_of(type.enumNames->begin(), type.enumNames->end(), [&](const EnumName& e) { return e.value == value.whole; })) return false;
        type.setInt(field, value.whole);
        return true;
    case FieldKind::Float: *static_cast<float*>(field) = n[0]; return true;
    case FieldKind::Vector2: *static_cast<Vector2*>(field) = {n[0], n[1]}; return true;
    case FieldKind::Vector3: *static_cast<Vector3*>(field) = {n[0], n[1], n[2]}; return true;
    case FieldKind::Color: *static_cast<Color*>(field) = {n[0], n[1], n[2], n[3]}; return true;
    case FieldKind::Quaternion: *static_cast<Quaternion*>(field) = Quaternion::Euler(n[0], n[1], n[2]); return true;
    default: return false;
    }
}

// Finds the field at a path while the list is visited, walking into records and list elements,
// and hands it to `use` before the visit ends.
class PathFinder final : public FieldVisitor {
public:
    using Use = std::function<bool(void* field, const FieldType& type)>;
    // Keeps references to the steps and the callback, so both must outlive the finder.
    PathFinder(const std::vector<PathStep>& steps, size_t next, const Use& use) : steps(steps), next(next), use(use) {}

    void Visit(const char* name, void* field, const FieldType& type) override {
        // Handles one level of names and ignores the remaining fields once the callback has
        // reported success.
        if (!used && !steps[next].IsIndex() && steps[next].key == name) Descend(field, type, next + 1);
    }
    bool used = false;

private:
    void Descend(void* field, const FieldType& type, size_t at) {
        // Follows the remaining steps from this field. For "weights[2]", Visit matches "weights"
        // and passes 1; the list branch takes element 2 and passes 2, which equals the number of
        // steps, so the callback runs. An index past the end, or a step that doesn't suit the
        // field's kind, matches no branch and leaves used false.
        if (at == steps.size()) {
            used = use(field, type);
        } else if (steps[at].IsIndex() && type.kind == FieldKind::List && steps[at].index < type.size(field)) {
            Descend(type.at(field, steps[at].index), *type.element, at + 1);
        } else if (!steps[at].IsIndex() && type.kind == FieldKind::Record) {
            // Passes at rather than at + 1, because the key is still to be matched by the inner
            // finder's Visit.
            PathFinder inner(steps, at, use);
            type.visit(field, inner);
            used = inner.used;
        }
    }

    const std::vector<PathStep>& steps;
    size_t next;
    const Use& use;
};

} // namespace

bool VisitFieldsOf(Object& target, FieldVisitor& visitor) {
    if (auto* component = dynamic_cast<Component*>(&target)) component->Fields(visitor);
    else if (auto* asset = dynamic_cast<Asset*>(&target)) asset->Fields(visitor);
    else return false;
    return true;
}

std::vector<InspectedField> InspectFields(Object& target) {
    std::vector<InspectedField> fields;
    Flattener flattener(fields, "", 0);
    VisitFieldsOf(target, flattener);
    return fields;
}

bool VisitFieldAt(Object& target, std::string_view path, const std::function<bool(void* field, const FieldType& type)>& use) {
    std::optional<std::vector<PathStep>> steps = SplitPath(path);
    // An object's own fields have names, so a leading index can't match. An empty path must stop
    // here too, since Visit reads the first step without checking that there is one.
    if (!steps || steps->empty() || (*steps)[0].IsIndex()) return false;
    PathFinder finder(*steps, 0, use);
    return VisitFieldsOf(target, finder) && finder.used;
}

bool WriteInspectedField(Object& target, const InspectedField& field) {
    // A value that Store refuses comes back as false, just like a path that leads nowhere.
    return VisitFieldAt(target, field.path, [&field](void* at, const FieldType& type) { return Store(at, type, field); });
}

} // namespace platform
