#pragma once
// Paths to a value inside a listed field or a data file, in the form the loader's messages use:
// "tuning.level", "weights[2]", "children[0].components[1]". Field names and file keys hold no
// dots or brackets, so the text splits without escapes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PathStep {
    std::string key;  // empty for a list index
    std::size_t index = 0;
    bool IsIndex() const { return key.empty(); }
};

// The steps of `path` ("" has none); nullopt when it is not of that form.
std::optional<std::vector<PathStep>> SplitPath(std::string_view path);
std::string JoinPath(const std::vector<PathStep>& steps);

} // namespace platform
