#pragma once
// Whole files of binary data (fonts, sounds, kept atlases and shader programs): read into memory
// in one go, sized from the file once instead of grown byte by byte through a stream iterator;
// written whole or not at all.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace platform {

// False, with `bytes` left empty, when the file cannot be opened or read to its end.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

// `write` fills a temporary file of this process's own beside `path`, which is then flushed and
// renamed over it, so that two starts at once each leave a whole file and a failure leaves the
// old one. False, with the reason in `error` and no temporary file left, when a step fails.
bool WriteFileWhole(const std::string& path, const std::function<void(std::ostream&)>& write, std::string& error);

} // namespace platform
