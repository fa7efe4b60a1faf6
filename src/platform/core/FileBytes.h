#pragma once
// A whole file read into memory in one go, for the loaders of binary data (fonts, sounds): sized
// from the file once, instead of grown byte by byte through a stream iterator.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// False, with `bytes` left empty, when the file cannot be opened or read to its end.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);

} // namespace platform
