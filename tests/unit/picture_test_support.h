// tests/unit/picture_test_support.h: reading a DibImage back in picture
// order, for the picture, palette and picture-set tests.
#pragma once

#include <vector>

#include "support/dib_image.h"

// The picture's pixel bytes, top row first, as rowOffsets lays them out.
inline std::vector<unsigned char> TopDownPixels(const DibImage& picture) {
  std::vector<unsigned char> pixels;
  for (std::int32_t y = 0; y < picture.height; ++y) {
    const unsigned char* row = picture.Row(y);
    pixels.insert(pixels.end(), row, row + picture.RowBytes());
  }
  return pixels;
}

// The picture's whole pixel memory in stored order.
inline std::vector<unsigned char> StoredPixels(const DibImage& picture) {
  return std::vector<unsigned char>(picture.bits, picture.bits + picture.RowBytes() * static_cast<std::size_t>(picture.height));
}
