/*
 * Reads and writes whole files, reporting failure through the return value. Reading sizes the
 * buffer first and fills it in one call; writing goes through a temporary file that takes the
 * target's name only once it is complete.
 */
#include "platform/core/FileBytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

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

bool WriteFileWhole(const std::string& path, const std::function<void(std::ostream&)>& write, std::string& error) {
    // Staying in the target's folder keeps the rename within one file system; for process 42,
    // "a.bin" is written as "a.bin.42.tmp".
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        write(out);
        // A failed write inside the callback also shows here, since the stream keeps its error
        // state.
        if (!out.flush()) {
            error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (!renamed) return true;
    error = "cannot put " + path + " in place: " + renamed.message();
    std::remove(temporary.c_str());
    return false;
}

} // namespace platform
