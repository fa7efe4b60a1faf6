/*
 * Turns JSON text into a tree of plain values that no longer needs the JSON library. Parse runs
 * the depth-bounded parser and gives its result to Convert, which recurses through lists and maps.
 * A refused text gives nullopt, while the valid text "null" gives a null value.
 */
#include "platform/data/JsonReader.h"

#include "platform/data/FieldJson.h"
#include "platform/data/JsonText.h"

#include <sstream>

namespace platform {
namespace {

JsonValue Convert(const Json& json) {
    if (json.is_boolean()) return JsonValue(json.get<bool>());
    // Tested before is_number, which is true for integers as well, so 3 gets the integer flag and
    // 3.5 does not.
    if (json.is_number_integer()) return JsonValue(json.get<double>(), true);
    if (json.is_number()) return JsonValue(json.get<double>(), false);
    if (json.is_string()) return JsonValue(json.get<std::string>());
    if (json.is_array()) {
        JsonValue::List list;
        for (const Json& item : json) list.push_back(Convert(item));
        // The text is taken while the library's value still exists; each nested list or map stores
        // its own.
        return JsonValue(std::move(list), json.dump());
    }
    if (json.is_object()) {
        JsonValue::Map map;
        for (const auto& [key, item] : json.items()) map.emplace_back(key, Convert(item));
        return JsonValue(std::move(map), json.dump());
    }
    return {};
}

} // namespace

const JsonValue::Map* JsonValue::AsMap() const {
    const auto* map = std::get_if<std::shared_ptr<Map>>(&value);
    return map ? map->get() : nullptr;
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (const Map* map = AsMap()) {
        for (const auto& [k, v] : *map) {
            if (k == key) return &v;
        }
    }
    return nullptr;
}

std::string JsonValue::ToText() const {
    if (IsNull()) return "";
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* number = std::get_if<Number>(&value)) {
        if (number->isInteger) return std::to_string(static_cast<long long>(number->value));
        std::ostringstream out;
        // Keeps the point in 1.5 whatever the global locale uses as its decimal sign.
        out.imbue(std::locale::classic());
        out.precision(17);
        out << number->value;
        return out.str();
    }
    return jsonText;
}

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
    Json json = ParseJsonText(text);
    if (json.is_discarded()) return std::nullopt;
    return Convert(json);
}

} // namespace platform
