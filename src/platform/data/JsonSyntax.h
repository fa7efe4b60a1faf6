#pragma once
// Where a text stops being JSON, for the one line that reports a broken data file:
//   "line 3, column 5: syntax error while parsing object - unexpected '}'; expected string literal"
#include <string>
#include <string_view>

namespace platform {

std::string JsonSyntaxError(std::string_view text);  // empty when the text is valid JSON

} // namespace platform
