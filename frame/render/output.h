// The last step of every line: the C library's formatting.
//
// Every argument travels as a 64-bit word, whatever its directive: "%d" then reads the low half and
// "%s" an address. That, and the texts "(null)" and "(nil)", tie the library to one platform.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>

#if !defined(__linux__) || !defined(__GLIBC__)
#error "this library is for Linux with glibc"
#endif
static_assert(sizeof(void*) == 8 && sizeof(long) == 8, "this library is for 64-bit machines");
static_assert(std::endian::native == std::endian::little, "records are little-endian");

namespace qlog {

inline uint64_t as_word(const char* text) { return reinterpret_cast<uintptr_t>(text); }

// The shape and the rules of snprintf.
using output_fn = int(char* buf, size_t size, const char* fmt, ...);

// The output function of every trace point.
output_fn act_vsnprint;

} // namespace qlog
