// tools/picture_rgb.cpp: PictureRgb.
#include "tools/picture_rgb.h"

namespace {

void AppendIndexedRow(const unsigned char* row, std::size_t width, const ImagePalette* palette,
                      std::vector<unsigned char>& rgb) {
  for (std::size_t x = 0; x < width; ++x) {
    unsigned char index = row[x];
    if (palette == nullptr) {
      rgb.insert(rgb.end(), {index, index, index});
      continue;
    }
    const platform::PaletteColor& color = palette->logPalette.entries[index];
    rgb.insert(rgb.end(), {color.red, color.green, color.blue});
  }
}

void AppendColorRow(const unsigned char* row, std::size_t width, std::vector<unsigned char>& rgb) {
  for (std::size_t x = 0; x < width; ++x) rgb.insert(rgb.end(), {row[3 * x + 2], row[3 * x + 1], row[3 * x]});
}

}  // namespace

std::vector<unsigned char> PictureRgb(const DibImage& picture, const ImagePalette* palette) {
  std::vector<unsigned char> rgb;
  if (picture.bits == nullptr || (picture.bitsPerPixel != 8 && picture.bitsPerPixel != 24)) return rgb;
  std::size_t width = static_cast<std::size_t>(picture.width);
  rgb.reserve(width * static_cast<std::size_t>(picture.height) * 3);
  for (std::int32_t y = 0; y < picture.height; ++y) {
    if (picture.bitsPerPixel == 8) {
      AppendIndexedRow(picture.Row(y), width, palette, rgb);
    } else {
      AppendColorRow(picture.Row(y), width, rgb);
    }
  }
  return rgb;
}
