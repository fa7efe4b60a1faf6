#include "platform/data/JsonSyntax.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string JsonSyntaxError(std::string_view text) {
    try {
        [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
        return {};
    } catch (const nlohmann::json::parse_error& error) {
        // The library's text names the line and column after this; its own prefix means nothing to a designer.
        const std::string what = error.what();
        const std::string marker = "parse error at ";
        const size_t at = what.find(marker);
        return at == std::string::npos ? what : what.substr(at + marker.size());
    }
}

} // namespace platform
