// support/image_palette.cpp: building and freeing an ImagePalette, and the
// choice of source by name.
#include "support/image_palette.h"

#include "support/file_extension.h"

int ImagePalette::CreateFromEntries(const platform::PaletteColor* colors, std::uint32_t flags) {
  Free();
  logPalette.version = 0x300;
  logPalette.entryCount = 256;
  // Reads 256 entries from `colors`; the fourth byte of every entry is written as 0, whatever the
  // source held.
  for (int i = 0; i < 256; ++i) logPalette.entries[i] = {colors[i].red, colors[i].green, colors[i].blue, 0};
  // Merging changes logPalette itself, so the kept copy always matches the palette made from it.
  if (IsPaletteDisplay() && (flags & kPaletteExactColors) == 0) MergeSystemColors(logPalette);
  handle = platform::CreateLogicalPalette(&logPalette);
  // On failure logPalette stays filled but no handle is held.
  return handle != nullptr ? 1 : 0;
}

int ImagePalette::CreateFromRgbTriples(const unsigned char* triples, std::uint32_t flags) {
  platform::PaletteColor colors[256];
  // Needs 768 bytes; entry 2, for instance, comes from bytes 6, 7 and 8.
  for (int i = 0; i < 256; ++i) colors[i] = {triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], 0};
  return CreateFromEntries(colors, flags);
}

int ImagePalette::Load(const char* name, std::uint32_t flags) {
  if (HasExtension(name, ".BMP")) return LoadBmpPalette(name, flags);
  if (HasExtension(name, ".PCX")) return LoadPcxPalette(name, flags);
  if (HasExtension(name, ".PAL")) return LoadPalFile(name, flags);
  return LoadPaletteResource(name, flags);
}

void ImagePalette::Free() {
  platform::DeleteGraphicsObject(handle);
  handle = nullptr;
}
