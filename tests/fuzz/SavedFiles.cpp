/*
 * Reads and writes whole files as bytes, and gives the targets the rules by which they check the
 * preference store: which numbers it can hold, and which keys it has set aside.
 */
#include "fuzz/SavedFiles.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace fuzz {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::optional<int> StoredInt(const Json& value) {
    // Unsigned values are tested first because 18446744073709551615 read as long long would become
    // -1 and pass the range test. 2147483647 is accepted, 2147483648 is not, and 1.0 is refused as
    // a floating-point value.
    if (value.is_number_unsigned()) {
        if (value.get<unsigned long long>() > INT32_MAX) return std::nullopt;
    } else if (!value.is_number_integer() || value.get<long long>() < INT32_MIN || value.get<long long>() > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value.get<long long>());
}

std::set<std::string> KeptAside(const fs::path& folder, bool& movedWhole) {
    std::set<std::string> keys;
    movedWhole = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.json.broken-")) movedWhole = true;
        if (!name.starts_with("prefs.json.bad-keys-")) continue;
        // Text that does not parse gives a discarded value instead of an exception, and the object
        // test then skips it.
        const Json kept = Json::parse(ReadFile(entry.path()), nullptr, false);
        if (kept.is_object()) {
            for (const auto& item : kept.items()) keys.insert(item.key());
        }
    }
    return keys;
}

} // namespace fuzz
