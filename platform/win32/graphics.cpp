// platform/win32/graphics.cpp: platform/graphics.h over GDI.
#include "platform/graphics.h"

#include <windows.h>

// Wraps GDI behind the platform's opaque handles: each function casts its handles to the GDI type
// and forwards to one call, so results and failure values are GDI's own. Palette colors cross as
// PALETTEENTRY through a reinterpret_cast, which this size check keeps sound.
static_assert(sizeof(platform::PaletteColor) == sizeof(PALETTEENTRY));

namespace {
HDC ToDc(platform::DeviceContext context) { return static_cast<HDC>(context); }
}  // namespace

namespace platform {

BitmapHandle CreateDibSection(DeviceContext context, const void* bitmapInfo, unsigned usage, void** bits) {
  *bits = nullptr;
  // The pointer is cleared first, so whatever it held before the call never survives into the
  // result.
  return CreateDIBSection(ToDc(context), static_cast<const BITMAPINFO*>(bitmapInfo), usage, bits, nullptr, 0);
}

PaletteHandle CreateLogicalPalette(const void* logPalette) {
  return CreatePalette(static_cast<const LOGPALETTE*>(logPalette));
}

// Null is skipped, so callers may pass a handle that was never created.
void DeleteGraphicsObject(void* object) {
  if (object) DeleteObject(static_cast<HGDIOBJ>(object));
}

DeviceContext GetWindowContext(WindowHandle window) { return GetDC(static_cast<HWND>(window)); }

void ReleaseWindowContext(WindowHandle window, DeviceContext context) {
  ReleaseDC(static_cast<HWND>(window), ToDc(context));
}

// An information context only answers queries such as GetDeviceCaps; the device context below can
// also be drawn on.
DeviceContext CreateDisplayInfoContext() { return CreateICA("DISPLAY", nullptr, nullptr, nullptr); }

DeviceContext CreateDisplayContext() { return CreateDCA("DISPLAY", nullptr, nullptr, nullptr); }

void DeleteContext(DeviceContext context) {
  if (context) DeleteDC(ToDc(context));
}

int GetDeviceCapability(DeviceContext context, int index) { return GetDeviceCaps(ToDc(context), index); }

unsigned GetSystemPaletteColors(DeviceContext context, unsigned start, unsigned count, PaletteColor* colors) {
  return GetSystemPaletteEntries(ToDc(context), start, count, reinterpret_cast<PALETTEENTRY*>(colors));
}

PaletteHandle SelectPaletteInto(DeviceContext context, PaletteHandle palette, bool background) {
  return SelectPalette(ToDc(context), static_cast<HPALETTE>(palette), background ? TRUE : FALSE);
}

unsigned RealizeSelectedPalette(DeviceContext context) { return RealizePalette(ToDc(context)); }

bool DrawStretchedPicture(DeviceContext context, const StretchedPicture& picture) {
  // COLORONCOLOR: halftoning or blending would mix palette indices.
  SetStretchBltMode(ToDc(context), COLORONCOLOR);
  int lines = StretchDIBits(ToDc(context), picture.left, picture.top, picture.width, picture.height, 0, 0,
                            picture.sourceWidth, picture.sourceHeight, picture.bits,
                            static_cast<const BITMAPINFO*>(picture.bitmapInfo), picture.usage, SRCCOPY);
  // StretchDIBits gives the number of scan lines copied; zero lines or GDI_ERROR both count as a
  // failed draw.
  return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}

}  // namespace platform
