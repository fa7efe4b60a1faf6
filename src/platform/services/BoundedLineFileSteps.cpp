// The file's own steps on a disk: open, rotate, write, close. A browser has its twin in
// web/BoundedLineFileSteps.cpp.
#include "platform/services/BoundedLineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

std::string Failure(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

} // namespace

// Learns the file's size and whether its last line is ended.
std::string BoundedLineFile::Open() {
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("open");
    struct stat status {};
    char last = '\n';
    if (::fstat(fd, &status) != 0) return Failure("stat");
    size = static_cast<std::size_t>(status.st_size);
    const int reader = size > 0 ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (reader >= 0) {
        if (::pread(reader, &last, 1, status.st_size - 1) != 1) last = '\n';
        ::close(reader);
    }
    lineOpen = last != '\n';
    return {};
}

std::string BoundedLineFile::Rotate() {
    Close();
    const std::string older = path + ".1";
    if (::rename(path.c_str(), older.c_str()) != 0) return Failure("rename");
    return Open();
}

// One write call per line where the disk takes it whole.
std::string BoundedLineFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Failure("write");
        size += static_cast<std::size_t>(count);
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    lineOpen = false;
    return {};
}

void BoundedLineFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace platform
