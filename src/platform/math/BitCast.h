#pragma once
// The bits of one value read as another type of the same size, as std::bit_cast does; the web
// toolchain's C++ library lacks it, and both compilers have the built-in it rests on.
namespace platform {

template <class To, class From>
constexpr To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of the same size");
    return __builtin_bit_cast(To, from);
}

} // namespace platform
