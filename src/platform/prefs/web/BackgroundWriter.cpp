// In a browser there are no threads (they need cross-origin isolation), and a write to its
// storage takes microseconds: each text is written at once, in the caller's step.
#include "platform/prefs/BackgroundWriter.h"

#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(Write writeText) : write(std::move(writeText)) {}

BackgroundWriter::~BackgroundWriter() = default;

void BackgroundWriter::Give(std::string text) {
    if (std::string failure = write(text); !failure.empty()) failures.push_back(std::move(failure));
}

std::vector<std::string> BackgroundWriter::Wait() { return std::exchange(failures, {}); }

std::vector<std::string> BackgroundWriter::TakeFailures() { return std::exchange(failures, {}); }

} // namespace platform
