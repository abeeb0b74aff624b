// support/short_copy.h: copies and fills of the few bytes one code of a
// run-length picture yields. The compiler turns a plain memcpy or memset of
// a small, bounded but unknown length into a string instruction whose start
// costs more than the whole copy; eight-byte steps avoid that.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline void CopyShort(unsigned char* to, const unsigned char* from, std::size_t count) {
  for (; count >= 8; count -= 8, to += 8, from += 8) std::memcpy(to, from, 8);
  for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
}

inline void FillShort(unsigned char* to, unsigned char value, std::size_t count) {
  std::uint64_t pattern = 0x0101010101010101ull * value;
  for (; count >= 8; count -= 8, to += 8) std::memcpy(to, &pattern, 8);
  for (std::size_t i = 0; i < count; ++i) to[i] = value;
}
