#pragma once
// The listed fields of a component or asset as the developer inspector shows them, read and
// written through the type's own field list (Fields()), the one the loader fills from data.
//
//   std::vector<InspectedField> fields = InspectFields(component);
//   fields[0].number[0] = 2.5f;
//   WriteInspectedField(component, fields[0]);  // the live component now holds 2.5
//
// Records and lists are walked into: each of their fields, or elements, follows its header
// row one level deeper. Writing goes through a visit of the whole list, so a type that notes
// the writes to its fields (a transform's cached basis) notes this one.
#include "platform/data/Field.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct InspectedField {
    std::string path;  // "speed", "tuning.level", "weights[2]": names the field in WriteInspectedField
    std::string name;  // the last step of the path
    int depth = 0;     // 0 for the object's own fields, one more inside each record or list
    FieldKind kind = FieldKind::Bool;
    bool editable = false;  // switches, whole numbers, numbers, vectors, colours, rotations, named enumerations
    bool flag = false;
    int whole = 0;  // a whole number, or an enumeration's value
    long long minInt = 0, maxInt = 0;
    const std::vector<EnumName>* enumNames = nullptr;  // an enumeration's value names, when it has them
    float number[4] = {};  // vector, colour (r, g, b, a), rotation as Euler angles in degrees
    std::string text;      // the value of what cannot be edited, as words
};

// `target` is a component or an asset; anything else has no fields.
std::vector<InspectedField> InspectFields(Object& target);
// Writes the value of `field` into the field at its path; false when the path names no
// editable field of `target`.
bool WriteInspectedField(Object& target, const InspectedField& field);
// Calls `use` with the field at `path` during a visit of `target`'s list; `use` says whether it
// did what it meant to. False when no field is there.
bool VisitFieldAt(Object& target, std::string_view path, const std::function<bool(void* field, const FieldType& type)>& use);
// Visits `target`'s field list (a component's or an asset's); false for other objects.
bool VisitFieldsOf(Object& target, FieldVisitor& visitor);

} // namespace platform
