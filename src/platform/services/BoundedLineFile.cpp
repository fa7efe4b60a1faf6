/*
 * Decides for each line whether the file must first be opened or rotated, writes it, and on
 * failure closes the file so that the next line starts with a fresh open.
 */
#include "platform/services/BoundedLineFile.h"

#include "platform/core/Log.h"

namespace platform {

BoundedLineFile::BoundedLineFile(std::string filePath, std::size_t limitBytes, std::string ownerName)
    : path(std::move(filePath)), limit(limitBytes), owner(std::move(ownerName)) {}

BoundedLineFile::~BoundedLineFile() { Close(); }

bool BoundedLineFile::Append(std::string_view line) {
    std::string failure = fd < 0 ? Open() : "";
    // The + 1 is the newline: with a limit of 100 and 90 bytes held, a 9-byte line fits and a
    // 10-byte one rotates. An empty file is not rotated, however long the line.
    if (failure.empty() && size > 0 && size + line.size() + 1 > limit) failure = Rotate();
    if (failure.empty()) {
        std::string bytes = lineOpen ? "\n" : "";
        bytes.append(line).append("\n");
        failure = Write(bytes);
    }
    if (!failure.empty()) Close();  // opened afresh next time, which finds a torn end
    Report(failure);
    return failure.empty();
}

void BoundedLineFile::Report(const std::string& failure) {
    // Goes on only when the state flips, so three failures in a row log one error.
    if (failure.empty() == !failing) return;
    failing = !failure.empty();
    if (failing) {
        Log::Error(owner + ": cannot write '" + path + "' (" + failure + "); its lines are dropped until writing works again");
    } else {
        Log::Info(owner + ": writing '" + path + "' works again");
    }
}

} // namespace platform
