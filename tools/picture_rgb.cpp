// tools/picture_rgb.cpp: PictureRgb.
#include "tools/picture_rgb.h"

#include <cstddef>

// The constructor fills a 256-entry colour table once, from the palette or from a grey ramp. Row
// then maps 8-bit pixels through that table or reverses the bytes of 24-bit pixels. The picture is
// held by reference and must outlive this object.
PictureRgb::PictureRgb(const DibImage& picture, const ImagePalette* palette) : picture(picture) {
  for (int index = 0; index < 256; ++index) {
    unsigned char* rgb = lookup[index];
    if (palette == nullptr) {
      rgb[0] = rgb[1] = rgb[2] = static_cast<unsigned char>(index);
      continue;
    }
    const platform::PaletteColor& color = palette->logPalette.entries[index];
    rgb[0] = color.red;
    rgb[1] = color.green;
    rgb[2] = color.blue;
  }
}

void PictureRgb::Row(std::int32_t y, unsigned char* out) const {
  const unsigned char* row = picture.Row(y);
  std::size_t width = static_cast<std::size_t>(picture.width);
  // Other depths fall through to the 24-bit loop, so callers check Drawable first.
  if (picture.bitsPerPixel == 8) {
    for (std::size_t x = 0; x < width; ++x, out += 3) {
      const unsigned char* rgb = lookup[row[x]];
      out[0] = rgb[0];
      out[1] = rgb[1];
      out[2] = rgb[2];
    }
    return;
  }
  // 24-bit rows hold blue, green, red.
  for (std::size_t x = 0; x < width; ++x, out += 3, row += 3) {
    out[0] = row[2];
    out[1] = row[1];
    out[2] = row[0];
  }
}
