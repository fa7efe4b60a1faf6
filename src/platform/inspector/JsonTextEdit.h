#pragma once
// Changes one value of a JSON text and nothing else: spaces, line breaks, the order of keys and
// every other value stay byte for byte, so a hand-formatted data file keeps its look. The value
// is written in the inline style of the data files: `[0, 1.5, 0]`, `{ "level": 2 }`, and a
// number that is a float as the shortest text that reads back as that float ("1.37").
//
//   std::string text = R"({ "speed": 3, "tuning": { "level": 1 } })";
//   SetJsonValue(text, *SplitPath("tuning.level"), 2);  // { "speed": 3, "tuning": { "level": 2 } }
//
// A key that is missing is added to the deepest object the path reaches, after its last key: on
// the same line when the object starts on that line, else on a new line indented like that key.
#include "platform/inspector/FieldPath.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace platform {

// Empty when `value` now stands at `path` of `text`; otherwise what stood in the way ("tuning is
// not an object", "weights[4] is not in the file"), and `text` is unchanged.
std::string SetJsonValue(std::string& text, const std::vector<PathStep>& path, const nlohmann::ordered_json& value);
std::string InlineJson(const nlohmann::ordered_json& value);

} // namespace platform
