// support/byte_order.h: little-endian fields of the picture and palette
// formats. Callers check that the bytes are there first.
#pragma once

#include <cstdint>

inline std::uint16_t LoadLe16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

inline std::uint32_t LoadLe32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

inline std::int16_t LoadLeSigned16(const unsigned char* bytes) {
  return static_cast<std::int16_t>(LoadLe16(bytes));
}

inline std::int32_t LoadLeSigned32(const unsigned char* bytes) {
  return static_cast<std::int32_t>(LoadLe32(bytes));
}
