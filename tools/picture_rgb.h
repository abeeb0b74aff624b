// tools/picture_rgb.h: what drawing a picture would show, as plain colours.
#pragma once

#include <vector>

#include "support/dib_image.h"
#include "support/image_palette.h"

// Red, green, blue bytes of every pixel, top row first. 8-bit pixels are
// looked up in the palette's entries, or in a grey ramp without one; 24-bit
// pixels are their own colours. Empty for pictures of other depths.
std::vector<unsigned char> PictureRgb(const DibImage& picture, const ImagePalette* palette);
