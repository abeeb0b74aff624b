// support/picture_file.h: the picture and palette readers read only the
// pieces their format needs from a platform::FileReader, never a copy of
// the whole file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

// True when all `count` bytes from `offset` on were there and read.
inline bool ReadFilePart(platform::FileReader& file, std::uint64_t offset, void* buffer, std::size_t count) {
  return file.ReadAt(offset, buffer, count) == count;
}
