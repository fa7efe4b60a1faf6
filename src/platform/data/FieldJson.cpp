/*
 * Turns JSON values into fields and back, guided by the FieldType that comes with each field.
 * ReadFields runs a field list through a reader, which looks up the listed names and hands their
 * values to ReadField; that switches on the kind and recurses for lists and records, while the
 * path grows to name the spot in messages. The small readers mostly just answer false for a value
 * of the wrong form, and ReadField turns that into one error in the shared context, so a bad value
 * does not stop its neighbours from being read. WriteFields and WriteField go the other way.
 */
#include "platform/data/FieldJson.h"

#include "platform/core/Log.h"
#include "platform/math/Color32.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

using json = nlohmann::ordered_json;

// A number that a float holds (finite): anything larger would become infinite, or undefined.
bool ReadFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // Written as a negated <= so that NaN, for which <= is false, is refused too.
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(number);
    return true;
}

// A whole number within [low, high]; numbers too large for any integer type are out as well.
bool ReadWhole(const json& value, long long low, long long high, long long& out) {
    // Must come before the next test, since is_number_integer is also true for unsigned values:
    // 2^64 - 1 fetched as long long would become -1 and could pass as in range.
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        if (number > static_cast<unsigned long long>(high)) return false;
        out = static_cast<long long>(number);
    } else if (value.is_number_integer()) {
        out = value.get<long long>();
    } else {
        // A number with a fraction or exponent, such as 2.0, is stored as floating point and
        // refused, even when its value is whole.
        return false;
    }
    return out >= low && out <= high;
}

// Needs room for maxCount floats in out. Places beyond a shorter array keep what the caller put
// there, which is how defaults are given.
bool ReadFloats(const json& value, float* out, size_t minCount, size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    for (size_t i = 0; i < value.size(); ++i) {
        if (!ReadFloat(value[i], out[i])) return false;
    }
    return true;
}

bool ReadColor(const json& value, Color& color) {
    if (value.is_string()) {
        std::optional<Color> parsed = Color32::FromHex(value.get<std::string>());
        if (parsed) color = *parsed;
        return parsed.has_value();
    }
    // Read aside, so that a bad element leaves color untouched. [1, 0.5, 0] keeps the preset alpha
    // and gives (1, 0.5, 0, 1).
    float c[4] = {0, 0, 0, 1};
    if (!ReadFloats(value, c, 3, 4)) return false;
    color = {c[0], c[1], c[2], c[3]};
    return true;
}

bool ReadQuaternion(const json& value, Quaternion& q) {
    float c[4] = {0, 0, 0, 0};
    if (!ReadFloats(value, c, 3, 4)) return false;
    // Three numbers are Euler angles, four are x, y, z, w; the latter need not have unit length,
    // as they are normalized here.
    q = value.size() == 3 ? Quaternion::Euler(c[0], c[1], c[2]) : Quaternion{c[0], c[1], c[2], c[3]}.Normalized();
    return true;
}

bool ReadKeys(const json& value, Curve& curve) {
    // The list may stand bare or under "keys". An object without that entry is passed on as itself
    // and fails the array test.
    const json& keys = value.is_object() && value.contains("keys") ? value["keys"] : value;
    if (!keys.is_array()) return false;
    Curve result;
    for (const json& key : keys) {
        // Tangents left out are 0: the key [0, 1] is stored as {0, 1, 0, 0}.
        float k[4] = {0, 0, 0, 0};
        if (!ReadFloats(key, k, 2, 4)) return false;
        result.keys.push_back({k[0], k[1], k[2], k[3]});
    }
    // Stored only after every key was read, so a bad key leaves the old curve whole.
    curve = std::move(result);
    return true;
}

bool ReadCurve(const json& value, Curve& curve, JsonReadContext& context, const std::string& path) {
    if (!value.is_string()) return ReadKeys(value, curve);
    const std::string text = value.get<std::string>();
    if (text == "linear") curve = Curve::Linear();
    else if (text == "easeInOut") curve = Curve::EaseInOut();
    else if (text.starts_with("@") && context.findCurve) {
        // An unknown name still counts as read, or ReadField would add a second error for the same
        // value. Without a findCurve, "@Name" is refused like any other unknown word.
        const Curve* named = context.findCurve(text.substr(1), path);
        if (named) curve = *named;  // else reported; the start value stays
    } else {
        return false;
    }
    return true;
}

// Needs enumNames to be set; ReadEnum tests that first.
bool IsNamedValue(const FieldType& type, long long number) {
    return std::any_of(type.enumNames->begin(), type.enumNames->end(), [number](const EnumName& e) { return e.value == number; });
}

// A named enumeration takes only its named values, by name or number: code may index tables
// by them.
bool ReadEnum(const json& value, void* field, const FieldType& type) {
    if (long long number = 0; value.is_number()) {
        if (!ReadWhole(value, type.minInt, type.maxInt, number)) return false;
        // An enumeration without names takes any whole number within its range.
        if (type.enumNames && !IsNamedValue(type, number)) return false;
        type.setInt(field, static_cast<int>(number));
        return true;
    }
    if (!value.is_string() || !type.enumNames) return false;
    // Names must match exactly, case included; if two entries share a name, the first one wins.
    for (const EnumName& entry : *type.enumNames) {
        if (value.get<std::string>() == entry.name) {
            type.setInt(field, entry.value);
            return true;
        }
    }
    return false;
}

bool ReadRef(const json& value, void* field, const FieldType& type, JsonReadContext& context, const std::string& path) {
    // setRef accepts null whatever the target type, so this clears the reference and succeeds.
    if (value.is_null()) return type.setRef(field, nullptr);
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (!text.starts_with("#") && !text.starts_with("@")) return false;
    if (!context.resolveRef) {
        // The specific message is given here, and returning true keeps ReadField from adding its
        // general one.
        context.Error(path, "references are not allowed here");
        return true;
    }
    // The text goes on with its # or @ still in front. Whatever comes of it, the value counts as
    // read.
    context.resolveRef(text, field, type, path);
    return true;
}

bool ReadList(const json& value, void* field, const FieldType& type, JsonReadContext& context, const std::string& path) {
    if (!value.is_array()) return false;
    // Sized before any element is read, so the addresses from at stay valid through the loop.
    // Elements already there are read over, not reset: a record among them keeps the fields that
    // its JSON leaves out.
    type.resize(field, value.size());
    std::string elementPath = path;  // one text for every element's path
    for (size_t i = 0; i < value.size(); ++i) {
        // Cuts back to the list's own path, so "keys[0]" becomes "keys" and then "keys[1]".
        elementPath.resize(path.size());
        elementPath.append("[").append(std::to_string(i)).append("]");
        // The result is not needed: a bad element has reported itself, and the rest are still
        // read.
        ReadField(value[i], type.at(field, i), *type.element, context, elementPath);
    }
    return true;
}

// ": Calm (0), Happy (1)" for an enumeration that names its values, else nothing.
std::string NamedValues(const FieldType& type) {
    if (!type.enumNames) return "";
    std::string list;
    for (const EnumName& entry : *type.enumNames) list.append(list.empty() ? ": " : ", ").append(entry.name).append(" (").append(std::to_string(entry.value)).append(")");
    return list;
}

// Completes ReadField's error message, so it has to change along with the forms the readers
// accept. An unsigned char field gives "a whole number from 0 to 255".
std::string Expected(const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Bool: return "true or false";
    case FieldKind::Int: return "a whole number from " + std::to_string(type.minInt) + " to " + std::to_string(type.maxInt);
    case FieldKind::Float: return "a number (at most 3.4e38 either way)";
    case FieldKind::String: return "a text";
    case FieldKind::Vector2: return "[x, y]";
    case FieldKind::Vector3: return "[x, y, z]";
    case FieldKind::Quaternion: return "Euler angles [x, y, z] or a quaternion [x, y, z, w]";
    case FieldKind::Color: return "[r, g, b], [r, g, b, a] or \"#RRGGBB\"";
    case FieldKind::Curve: return "\"linear\", \"easeInOut\", \"@Name\" or a list of [time, value, in, out] keys";
    case FieldKind::Enum: return "a number or a value name" + NamedValues(type);
    case FieldKind::Ref: return "\"#id\", \"@Name\" or null";
    case FieldKind::List: return "a list";
    case FieldKind::Record: return "an object";
    }
    return "a value";
}

bool ReadScalar(const json& value, void* field, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Bool:
        if (!value.is_boolean()) return false;
        *static_cast<bool*>(field) = value.get<bool>();
        return true;
    case FieldKind::Int: {
        long long number = 0;
        if (!ReadWhole(value, type.minInt, type.maxInt, number)) return false;
        type.setInt(field, static_cast<int>(number));
        return true;
    }
    case FieldKind::Float: return ReadFloat(value, *static_cast<float*>(field));
    case FieldKind::String:
        if (!value.is_string()) return false;
        *static_cast<std::string*>(field) = value.get<std::string>();
        return true;
    // Filled through x, which relies on the other components following it in memory as floats.
    case FieldKind::Vector2: return ReadFloats(value, &static_cast<Vector2*>(field)->x, 2, 2);
    case FieldKind::Vector3: return ReadFloats(value, &static_cast<Vector3*>(field)->x, 3, 3);
    default: return false;
    }
}

// Reads one JSON object into the fields it is shown and remembers which values were used. It holds
// references and addresses into its arguments, so they must outlive it and the object must not
// change meanwhile.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const json& o, JsonReadContext& c, const std::string& p) : object(o), context(c), path(p) {}
    void Visit(const char* name, void* field, const FieldType& type) override {
        auto it = object.find(name);
        // A listed field that the JSON leaves out keeps its present value.
        if (it == object.end()) return;
        // Noted before reading, so a known key with a bad value is not reported again as unknown.
        read.push_back(&*it);
        fieldPath.assign(path).append(path.empty() ? "" : ".").append(name);
        ReadField(*it, field, type, context, fieldPath);
    }
    // Whether a listed field took this value of the object: the others have unknown keys. Known
    // by address, which spares comparing every key with every listed name.
    bool Read(const json& value) const { return std::find(read.begin(), read.end(), &value) != read.end(); }

private:
    const json& object;
    JsonReadContext& context;
    const std::string& path;
    // A nested record's reader refers to this text as its path and builds its own for its fields,
    // so it stays unchanged until ReadField returns.
    std::string fieldPath;  // reused by every field read
    std::vector<const json*> read;
};

// Keys come out in the order the fields are listed, since ordered_json keeps insertion order.
class JsonFieldWriter final : public FieldVisitor {
public:
    json object = json::object();
    void Visit(const char* name, void* field, const FieldType& type) override { object[name] = WriteField(field, type); }
};

} // namespace

void JsonReadContext::Error(const std::string& path, const std::string& message) {
    // Counted whether or not errors are logged, so callers can compare the count before and after
    // a read.
    ++errors;
    std::string line = (file.empty() ? "" : file + ": ") + (path.empty() ? "" : path + ": ") + message;
    if (logErrors) Log::Warning(line);
    if (firstError.empty()) firstError = std::move(line);
}

std::string DescribeJson(const json& value) {
    // The replace handler stands in for invalid UTF-8, on which dump would throw by default.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    // 41 bytes or more become the first 37 and three dots, 40 in all.
    if (text.size() > 40) text.replace(37, std::string::npos, "...");
    return text;
}

// False means that the value itself has the wrong form. Errors inside a list or record show only
// in the context, while the list or record itself still returns true.
bool ReadField(const json& value, void* field, const FieldType& type, JsonReadContext& context, const std::string& path) {
    bool ok = false;
    switch (type.kind) {
    case FieldKind::Quaternion: ok = ReadQuaternion(value, *static_cast<Quaternion*>(field)); break;
    case FieldKind::Color: ok = ReadColor(value, *static_cast<Color*>(field)); break;
    case FieldKind::Curve: ok = ReadCurve(value, *static_cast<Curve*>(field), context, path); break;
    case FieldKind::Enum: ok = ReadEnum(value, field, type); break;
    case FieldKind::Ref: ok = ReadRef(value, field, type, context, path); break;
    case FieldKind::List: ok = ReadList(value, field, type, context, path); break;
    case FieldKind::Record:
        ok = value.is_object();
        if (ok) ReadFields(value, field, type.visit, context, path, true);
        break;
    default: ok = ReadScalar(value, field, type); break;
    }
    if (!ok) context.Error(path, "expected " + Expected(type) + ", found " + DescribeJson(value));
    return ok;
}

void ReadFields(const json& object, void* target, void (*visit)(void*, FieldVisitor&), JsonReadContext& context,
                const std::string& path, bool reportUnknown, std::initializer_list<const char*> reserved) {
    JsonFieldReader reader(object, context, path);
    visit(target, reader);
    if (!reportUnknown) return;
    const auto isReserved = [&](const std::string& key) {
        return std::any_of(reserved.begin(), reserved.end(), [&](const char* k) { return key == k; });
    };
    for (const auto& [key, value] : object.items()) {
        // Keys in reserved are passed over even though no field took them.
        if (!reader.Read(value) && !isReserved(key)) context.Error(path.empty() ? key : path + "." + key, "unknown field");
    }
}

json WriteField(const void* field, const FieldType& type) {
    switch (type.kind) {
    case FieldKind::Bool: return *static_cast<const bool*>(field);
    case FieldKind::Int: return type.getInt(field);
    case FieldKind::Float: return *static_cast<const float*>(field);
    case FieldKind::String: return *static_cast<const std::string*>(field);
    // Written as its number, which also works for enumerations without names.
    case FieldKind::Enum: return type.getInt(field);
    case FieldKind::Vector2: { auto v = *static_cast<const Vector2*>(field); return json::array({v.x, v.y}); }
    case FieldKind::Vector3: { auto v = *static_cast<const Vector3*>(field); return json::array({v.x, v.y, v.z}); }
    // All four numbers are needed, since three would read back as Euler angles.
    case FieldKind::Quaternion: { auto q = *static_cast<const Quaternion*>(field); return json::array({q.x, q.y, q.z, q.w}); }
    case FieldKind::Color: { auto c = *static_cast<const Color*>(field); return json::array({c.r, c.g, c.b, c.a}); }
    case FieldKind::Curve: {
        json keys = json::array();
        for (const Keyframe& k : static_cast<const Curve*>(field)->keys) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
        return keys;
    }
    case FieldKind::Ref: return nullptr;  // references have no text form outside their file
    case FieldKind::List: {
        json list = json::array();
        // at takes a mutable list because loading writes through it; here the elements are only
        // read.
        void* mutableList = const_cast<void*>(field);
        for (size_t i = 0, n = type.size(field); i < n; ++i) list.push_back(WriteField(type.at(mutableList, i), *type.element));
        return list;
    }
    case FieldKind::Record: return WriteFields(const_cast<void*>(field), type.visit);
    }
    return nullptr;
}

json WriteFields(void* target, void (*visit)(void*, FieldVisitor&)) {
    JsonFieldWriter writer;
    visit(target, writer);
    return writer.object;
}

} // namespace platform
