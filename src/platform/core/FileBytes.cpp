#include "platform/core/FileBytes.h"

#include <filesystem>
#include <fstream>

namespace platform {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;  // a folder "opens" too, with no size
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return false;
    bytes.resize(static_cast<size_t>(size));
    if (file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return true;
    bytes.clear();
    return false;
}

} // namespace platform
