#include "platform/data/JsonText.h"

#include "platform/data/JsonSyntax.h"

namespace platform {

nlohmann::ordered_json ParseJsonText(std::string_view text, std::string* problem) {
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    // Returning false for a value past the bound drops it, and everything inside it, unbuilt.
    auto keepShallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_JSON_DEPTH) tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, keepShallow, false);
    if (tooDeep) parsed = Json(Json::value_t::discarded);
    if (parsed.is_discarded() && problem) {
        *problem = tooDeep ? "nests deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels" : "is not valid JSON: " + JsonSyntaxError(text);
    }
    return parsed;
}

} // namespace platform
