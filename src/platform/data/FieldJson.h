#pragma once
// JSON form of listed fields, shared by the scene loader, the asset loader and plain records.
// It brings in nlohmann/json, so only .cpp files include it (the data layer's and the inspector's).
//
// Values: bool, integer, number, text; vectors and Euler rotations as arrays ([x, y, z]);
// colours as [r, g, b(, a)] or "#RRGGBB(AA)"; curves as "linear", "easeInOut", "@Name" or a list
// of keys [time, value(, inTangent, outTangent)]; enumerations by number or name; references as
// "#id" (same file), "@Name" (a resource) or null; lists as arrays; records as objects.
#include "platform/data/Field.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <string>

namespace platform {

struct JsonReadContext {
    std::string file;  // named in every message
    bool logErrors = true;
    int errors = 0;
    std::string firstError;
    // Resolves "#id" and "@Name" texts into a reference field; returns false with a message.
    std::function<bool(const std::string& text, void* field, const FieldType& type, const std::string& path)> resolveRef;
    // Finds the curve resource "@name"; nullptr once it has said why at `path`.
    std::function<const Curve*(const std::string& name, const std::string& path)> findCurve;

    void Error(const std::string& path, const std::string& message);
};

using Json = nlohmann::ordered_json;  // keeps keys in the order written

bool ReadField(const nlohmann::ordered_json& value, void* field, const FieldType& type, JsonReadContext& context,
               const std::string& path);

// Sets every field named in `object`; keys in `reserved` are skipped, any other unknown key is
// reported when `reportUnknown` is true.
void ReadFields(const nlohmann::ordered_json& object, void* target, void (*visit)(void*, FieldVisitor&),
                JsonReadContext& context, const std::string& path, bool reportUnknown,
                std::initializer_list<const char*> reserved = {});

nlohmann::ordered_json WriteField(const void* field, const FieldType& type);
nlohmann::ordered_json WriteFields(void* target, void (*visit)(void*, FieldVisitor&));

std::string DescribeJson(const nlohmann::ordered_json& value);  // short text for messages

} // namespace platform
