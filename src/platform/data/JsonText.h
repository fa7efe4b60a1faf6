#pragma once
// JSON text from outside the program (data files, saves, scripts), parsed with a bound on its
// nesting. Every walk over a parsed value (the loaders, copies, messages) recurses once per
// level, so a text nested thousands deep would overflow the stack; such a text is refused whole,
// without building its deep part. The deepest of the game's own files nests 13 levels.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace platform {

constexpr int MAX_JSON_DEPTH = 64;

// The value of `text`; a discarded value (is_discarded()) when the text is not JSON or nests too
// deeply, with `problem` (when given) saying which: "is not valid JSON: line 3, column 5: ..." or
// "nests deeper than 64 levels".
nlohmann::ordered_json ParseJsonText(std::string_view text, std::string* problem = nullptr);

} // namespace platform
