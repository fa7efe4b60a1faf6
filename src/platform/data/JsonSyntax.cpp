#include "platform/data/JsonSyntax.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string JsonSyntaxError(std::string_view text) {
    try {
        [[maybe_unused]] const nlohmann::json parsed = nlohmann::json::parse(text);
        return {};
    } catch (const nlohmann::json::exception& error) {
        // A syntax error's text names the line and column after this; the library's own prefix
        // ("[json.exception.parse_error.101] ") means nothing to a designer. A number too large
        // for any type is refused too, with no place given.
        const std::string what = error.what();
        const std::string marker = "parse error at ";
        if (const size_t at = what.find(marker); at != std::string::npos) return what.substr(at + marker.size());
        const size_t bracket = what.find("] ");
        return bracket == std::string::npos ? what : what.substr(bracket + 2);
    }
}

} // namespace platform
