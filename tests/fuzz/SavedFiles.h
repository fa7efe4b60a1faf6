#pragma once
// What the targets read back from a folder of saved files: bytes, and what the preference store
// kept aside there.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace fuzz {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// The value as the store holds an integer: a whole number within 32 bits; nothing otherwise.
std::optional<int> StoredInt(const nlohmann::ordered_json& value);

// The keys the store set aside in "prefs.json.bad-keys-*" files, and whether it moved a whole
// file aside ("prefs.json.broken-*").
std::set<std::string> KeptAside(const std::filesystem::path& folder, bool& movedWhole);

} // namespace fuzz
