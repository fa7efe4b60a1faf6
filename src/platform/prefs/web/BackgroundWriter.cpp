// In a browser there are no threads (they need cross-origin isolation), and a write to its
// storage takes microseconds: each text is written at once, in the caller's step.
#include "platform/prefs/BackgroundWriter.h"

#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(Write writeText) : write(std::move(writeText)) {}

BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Give(std::string text) {
    std::string failure = write(text);
    if (failure.empty() == failing) {
        failing = !failure.empty();
        changes.push_back(std::move(failure));
    }
}

BackgroundWriter::Changes BackgroundWriter::Wait() { return std::exchange(changes, {}); }

BackgroundWriter::Changes BackgroundWriter::TakeChanges() { return std::exchange(changes, {}); }

} // namespace platform
