#pragma once
// Reads JSON text into plain values (text, number, boolean, list, map in file order, or null),
// for code that needs the values of a JSON text without a record to fill.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class JsonValue {
public:
    using List = std::vector<JsonValue>;
    using Map = std::vector<std::pair<std::string, JsonValue>>;  // keeps the order of the text

    JsonValue() = default;  // null
    explicit JsonValue(bool b) : value(b) {}
    explicit JsonValue(double d, bool isInteger) : value(Number{d, isInteger}) {}
    explicit JsonValue(std::string s) : value(std::move(s)) {}
    // Lists and maps keep their JSON text for ToText.
    JsonValue(List l, std::string json) : value(std::make_shared<List>(std::move(l))), jsonText(std::move(json)) {}
    JsonValue(Map m, std::string json) : value(std::make_shared<Map>(std::move(m))), jsonText(std::move(json)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsMap() const { return std::holds_alternative<std::shared_ptr<Map>>(value); }
    const std::string* Text() const { return std::get_if<std::string>(&value); }
    const Map* AsMap() const;
    const JsonValue* Find(std::string_view key) const;  // in a map; nullptr otherwise

    // The value's plain text: texts as they are, whole numbers without a point, other numbers in
    // their shortest form, true/false, lists and maps as JSON, and "" for null.
    std::string ToText() const;

    static std::optional<JsonValue> Parse(std::string_view text);  // nullopt for text that is not JSON

private:
    struct Number {
        double value;
        bool isInteger;
    };
    std::variant<std::monostate, bool, Number, std::string, std::shared_ptr<List>, std::shared_ptr<Map>> value;
    std::string jsonText;
};

} // namespace platform
