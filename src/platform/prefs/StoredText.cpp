#include "platform/prefs/StoredText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform::StoredText {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string ErrnoText() { return std::strerror(errno); }

fs::path FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Each of the write helpers returns an empty string on success, otherwise what failed and why.
std::string WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return "write: " + ErrnoText();
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

// `base`, or `base-N` for the first N that names nothing yet: two set-asides within one second
// must not overwrite the first.
std::string UnusedPath(const std::string& base) {
    std::string candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

} // namespace

int Read(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[8192];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    const int error = count < 0 ? errno : 0;
    ::close(fd);
    return error;
}

std::string AsidePath(const std::string& path, const char* kind) {
    return UnusedPath(path + "." + kind + "-" + std::to_string(std::time(nullptr)));
}

void MoveAside(const std::string& path, const std::string& problem) {
    const std::string broken = AsidePath(path, "broken");
    const std::string what = "Prefs: " + Quoted(path) + " is unreadable (" + problem + ")";
    if (::rename(path.c_str(), broken.c_str()) == 0) {
        Log::Warning(what + "; moved it to " + Quoted(broken) + " and starting empty");
        return;
    }
    const std::string reason = ErrnoText();
    Log::Error(what + " and could not be moved to " + Quoted(broken) + ": " + reason + "; starting empty");
}

// A new file only: nothing already there, not even a link, is written through. A file that
// could not be written whole is removed.
std::string WriteNew(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "create " + Quoted(path) + ": " + ErrnoText();
    std::string failure = WriteAll(fd, bytes);
    if (failure.empty() && ::fsync(fd) != 0) failure = "fsync: " + ErrnoText();
    if (::close(fd) != 0 && failure.empty()) failure = "close: " + ErrnoText();
    if (!failure.empty()) ::unlink(path.c_str());
    return failure;
}

// The temporary file sits in the same folder so that the rename stays on one file system, where
// it swaps the old content for the new in one step. Its content reaches the disk before the
// rename, so a power failure leaves the old file or the new one, never a torn one. The folder is
// not synced: that would cost a second disk flush per change, and the file system commits the
// rename within seconds anyway. Whatever has the temporary's name (one left by a killed save, or
// a link planted there) is removed first, never written through.
std::string Replace(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    if (ec) return "create folder " + Quoted(FolderOf(path).string()) + ": " + ec.message();
    const std::string temporary = path + ".tmp";
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) return "remove " + Quoted(temporary) + ": " + ErrnoText();
    std::string failure = WriteNew(temporary, bytes);
    if (failure.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = "rename: " + ErrnoText();
        ::unlink(temporary.c_str());
    }
    return failure;
}

} // namespace platform::StoredText
