/*
 * Converts between path text and steps: "children[0].components[1]" splits into the key children,
 * index 0, the key components and index 1, and joining those gives the same text back.
 */
#include "platform/inspector/FieldPath.h"

#include <charconv>

namespace platform {
namespace {

// The index of "[N]" at `at`, moving `at` past it.
std::optional<std::size_t> ReadIndex(std::string_view path, std::size_t& at) {
    const std::size_t close = path.find(']', at);
    if (close == std::string_view::npos) return std::nullopt;
    std::size_t index = 0;
    auto [end, error] = std::from_chars(path.data() + at + 1, path.data() + close, index);
    // The digits must fill the brackets exactly, so "[]", "[2x]", "[-1]" and a number too large
    // for size_t are all refused.
    if (error != std::errc() || end != path.data() + close || close == at + 1) return std::nullopt;
    at = close + 1;
    return index;
}

} // namespace

std::optional<std::vector<PathStep>> SplitPath(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t at = 0;
    while (at < path.size()) {
        if (path[at] == '[') {
            std::optional<std::size_t> index = ReadIndex(path, at);
            if (!index) return std::nullopt;
            steps.push_back({"", *index});
            continue;
        }
        if (path[at] == '.') {
            // A dot only separates, so a path can't start with one.
            if (steps.empty()) return std::nullopt;
            ++at;
        }
        const std::size_t end = path.find_first_of(".[", at);
        const std::string_view key = path.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // Refuses "a..b" and a trailing dot as in "a.". It also keeps empty keys out of the
        // result, where one would pass for an index step.
        if (key.empty()) return std::nullopt;
        steps.push_back({std::string(key), 0});
        at += key.size();
    }
    return steps;
}

std::string JoinPath(const std::vector<PathStep>& steps) {
    std::string path;
    for (const PathStep& step : steps) {
        // An index follows its list without a dot; only keys after the first get one.
        if (step.IsIndex()) path.append("[").append(std::to_string(step.index)).append("]");
        else path.append(path.empty() ? "" : ".").append(step.key);
    }
    return path;
}

} // namespace platform
