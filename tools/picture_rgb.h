// tools/picture_rgb.h: what drawing a picture would show, as plain colours,
// one row at a time.
#pragma once

#include <cstdint>

#include "support/dib_image.h"
#include "support/image_palette.h"

// Red, green, blue bytes of a picture's rows. 8-bit pixels are looked up in
// the palette's entries, or in a grey ramp without one; 24-bit pixels are
// their own colours. Pictures of other depths are not drawn.
class PictureRgb {
 public:
  PictureRgb(const DibImage& picture, const ImagePalette* palette);

  bool Drawable() const { return picture.bits != nullptr && (picture.bitsPerPixel == 8 || picture.bitsPerPixel == 24); }
  // Fills `out` with the 3 × width bytes of row `y`, counted from the top.
  void Row(std::int32_t y, unsigned char* out) const;

 private:
  const DibImage& picture;
  unsigned char lookup[256][3];  // red, green, blue of each palette index
};
