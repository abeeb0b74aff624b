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

// Up to 64 bytes: stores from both ends that overlap in the middle, so that
// a fill takes one of a few fixed paths instead of a loop of its length.
inline void FillShort(unsigned char* to, unsigned char value, std::size_t count) {
  std::uint64_t pattern = 0x0101010101010101ull * value;
  if (count > 64) {
    for (; count >= 8; count -= 8, to += 8) std::memcpy(to, &pattern, 8);
    for (std::size_t i = 0; i < count; ++i) to[i] = value;
    return;
  }
  if (count >= 8) {
    std::size_t half = count > 32 ? 32 : count > 16 ? 16 : 8;
    for (std::size_t at = 0; at < half; at += 8) {
      std::memcpy(to + at, &pattern, 8);
      std::memcpy(to + count - half + at, &pattern, 8);
    }
    return;
  }
  if (count >= 4) {
    std::memcpy(to, &pattern, 4);
    std::memcpy(to + count - 4, &pattern, 4);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) to[i] = value;
}

// Fills 64 bytes, one more than the longest run a code can give, with the
// same value; the caller must have that much room.
inline void FillLongestRun(unsigned char* to, unsigned char value) {
  std::uint64_t pattern = 0x0101010101010101ull * value;
  for (int step = 0; step < 8; ++step) std::memcpy(to + 8 * step, &pattern, 8);
}
