// The file's own steps in a browser: the lines are one entry of its local storage (through
// StoredText), rewritten whole at each line, and the older lines one entry "<path>.1". The
// events of a round are a few lines, so rewriting a bounded entry costs little. "Open" marks
// fd 0: there is no descriptor to hold.
#include "platform/services/BoundedLineFile.h"

#include "platform/prefs/StoredText.h"

#include <cerrno>

namespace platform {
namespace {

// The entry's text; "" when there is none yet. False when the storage cannot be read.
bool ReadEntry(const std::string& path, std::string& text) {
    const int error = StoredText::Read(path, text);
    return error == 0 || error == ENOENT;
}

} // namespace

std::string BoundedLineFile::Open() {
    std::string text;
    if (!ReadEntry(path, text)) return "the browser's storage cannot be read";
    fd = 0;
    size = text.size();
    lineOpen = !text.empty() && text.back() != '\n';
    return {};
}

std::string BoundedLineFile::Rotate() {
    std::string text;
    if (!ReadEntry(path, text)) return "the browser's storage cannot be read";
    std::string failure = StoredText::Replace(path + ".1", text);
    if (failure.empty()) failure = StoredText::Replace(path, "");
    if (failure.empty()) size = 0, lineOpen = false;
    return failure;
}

std::string BoundedLineFile::Write(std::string_view bytes) {
    std::string text;
    if (!ReadEntry(path, text)) return "the browser's storage cannot be read";
    text.append(bytes);
    std::string failure = StoredText::Replace(path, text);
    if (failure.empty()) size = text.size(), lineOpen = false;
    return failure;
}

void BoundedLineFile::Close() { fd = -1; }

} // namespace platform
