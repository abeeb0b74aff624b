// platform/graphics.h: the drawing services the pictures and palettes need:
// DIB sections, logical palettes, device contexts and the display's palette
// capabilities. Implemented by platform/win32/graphics.cpp (GDI) and
// platform/host/graphics.cpp (plain memory that tests arrange and inspect).
#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace platform {

using DeviceContext = void*;
using BitmapHandle = void*;
using PaletteHandle = void*;

// How the colour table of a BITMAPINFO is read, with the system's values.
constexpr unsigned kDibRgbColors = 0;  // the table holds colours
constexpr unsigned kDibPalColors = 1;  // the table holds indices into the selected palette

// Device capabilities, with the system's index and flag values.
constexpr int kRasterCaps = 38;
constexpr int kSizePalette = 104;
constexpr int kNumReserved = 106;
constexpr int kRasterCapsPalette = 0x100;

// Palette entry flags.
constexpr std::uint8_t kPaletteReserved = 1;
constexpr std::uint8_t kPaletteNoCollapse = 4;

// One colour as the system's palette calls take it: red, green, blue, flags.
struct PaletteColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t flags = 0;

  friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

// Creates a DIB section described by `bitmapInfo` (a BITMAPINFO: a 40-byte
// header directly followed by its colour table). On success `*bits` points
// at the section's pixel memory. Null when the system refuses.
BitmapHandle CreateDibSection(DeviceContext context, const void* bitmapInfo, unsigned usage, void** bits);

// Creates a logical palette from a LOGPALETTE. Null when the system refuses.
PaletteHandle CreateLogicalPalette(const void* logPalette);

// Deletes a section or a palette.
void DeleteGraphicsObject(void* object);

// The device context of a window's client area, or of the whole screen when
// `window` is null; hand it back with ReleaseWindowContext.
DeviceContext GetWindowContext(WindowHandle window);
void ReleaseWindowContext(WindowHandle window, DeviceContext context);

// An information context and a device context for the "DISPLAY" driver;
// null on failure. Both are deleted with DeleteContext.
DeviceContext CreateDisplayInfoContext();
DeviceContext CreateDisplayContext();
void DeleteContext(DeviceContext context);

int GetDeviceCapability(DeviceContext context, int index);

// Copies `count` entries of the system palette from `start`; the number
// copied.
unsigned GetSystemPaletteColors(DeviceContext context, unsigned start, unsigned count, PaletteColor* colors);

// Selects `palette` into the context, as a background palette when asked;
// returns the palette selected before.
PaletteHandle SelectPaletteInto(DeviceContext context, PaletteHandle palette, bool background);
unsigned RealizeSelectedPalette(DeviceContext context);

// Draws a whole picture stretched into a rectangle of the context, with
// the stretch mode that drops eliminated rows and columns (no blending of
// palette indices) and a plain copy.
struct StretchedPicture {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int sourceWidth = 0;
  int sourceHeight = 0;
  const void* bits = nullptr;
  const void* bitmapInfo = nullptr;
  unsigned usage = kDibRgbColors;
};
bool DrawStretchedPicture(DeviceContext context, const StretchedPicture& picture);

}  // namespace platform
