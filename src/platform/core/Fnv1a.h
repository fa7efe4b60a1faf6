#pragma once
// FNV-1a: a quick 64-bit hash that tells a kept file's recipe or contents again. Not for secrets.
#include <cstddef>
#include <cstdint>

namespace platform {

constexpr uint64_t FNV1A_START = 14695981039346656037ull;

// Continues `hash` over `size` bytes at `data`.
inline void MixFnv1a(uint64_t& hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

} // namespace platform
