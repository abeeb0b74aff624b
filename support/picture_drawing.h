// support/picture_drawing.h: drawing a DibImage into a window's context.
#pragma once

#include "platform/graphics.h"
#include "support/dib_image.h"

// Draws the whole picture stretched into the rectangle at (left, top) of
// width × height. 8-bit pixels are indices into the palette selected in the
// context (see PictureSet::SelectCurrentPalette); deeper pixels are colours.
// False when there is nothing to draw or the platform refuses.
bool DrawDibImage(platform::DeviceContext context, const DibImage& picture, int left, int top, int width,
                  int height);
