// support/picture_drawing.cpp: DrawDibImage.
#include "support/picture_drawing.h"

// Returns false without calling the platform when the picture has no pixel memory; the whole
// picture is always the source, so only the target rectangle varies.
bool DrawDibImage(platform::DeviceContext context, const DibImage& picture, int left, int top, int width,
                  int height) {
  if (picture.bits == nullptr) return false;
  platform::StretchedPicture drawing;
  drawing.left = left;
  drawing.top = top;
  drawing.width = width;
  drawing.height = height;
  drawing.sourceWidth = picture.width;
  drawing.sourceHeight = picture.height;
  drawing.bits = picture.bits;
  drawing.bitmapInfo = picture.BitmapInfo();
  // Only 8-bit pictures are drawn as palette indices; every other depth, such as 24-bit, passes
  // its pixels as colours with kDibRgbColors.
  drawing.usage = picture.bitsPerPixel == 8 ? platform::kDibPalColors : platform::kDibRgbColors;
  return platform::DrawStretchedPicture(context, drawing);
}
