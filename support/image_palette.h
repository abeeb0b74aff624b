// support/image_palette.h: ImagePalette, a logical palette of exactly 256
// colours from a ".PAL", ".PCX" or ".BMP" file or a palette resource, with
// the display's static colours merged in on palette displays when asked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/graphics.h"

// The layout of a LOGPALETTE with room for 256 entries.
struct LogPalette {
  std::uint16_t version = 0x300;
  std::uint16_t entryCount = 256;
  platform::PaletteColor entries[256] = {};
};
static_assert(sizeof(LogPalette) == 4 + 256 * 4, "the platform reads the palette as packed bytes");

// Flags bit: take the colours exactly as loaded, never merging the
// display's static colours.
constexpr std::uint32_t kPaletteExactColors = 1;

class ImagePalette {
 public:
  ImagePalette() = default;
  ~ImagePalette() { Free(); }
  ImagePalette(const ImagePalette&) = delete;
  ImagePalette& operator=(const ImagePalette&) = delete;

  // 256 colours; each colour's fourth byte is ignored. Whatever was held
  // before is freed.
  int CreateFromEntries(const platform::PaletteColor* colors, std::uint32_t flags);
  // 768 bytes: 256 colours of red, green, blue.
  int CreateFromRgbTriples(const unsigned char* triples, std::uint32_t flags);

  // Chooses the source by the name's extension (".BMP", ".PCX", ".PAL");
  // any other name is a palette resource of `resourceModule`.
  int Load(const char* name, std::uint32_t flags);
  int LoadPalFile(const char* name, std::uint32_t flags);
  int LoadPcxPalette(const char* name, std::uint32_t flags);
  int LoadBmpPalette(const char* name, std::uint32_t flags);
  int LoadPaletteResource(const char* name, std::uint32_t flags);

  // Colours of whole files and resources in memory, read only within `size`.
  int CreateFromPalData(const unsigned char* data, std::size_t size, std::uint32_t flags);
  int CreateFromPcxData(const unsigned char* data, std::size_t size, std::uint32_t flags);
  int CreateFromBmpData(const unsigned char* data, std::size_t size, std::uint32_t flags);
  int CreateFromResourceData(const unsigned char* data, std::size_t size, std::uint32_t flags);

  void Free();

  // Non-zero when the display works through a hardware palette.
  static int IsPaletteDisplay();
  // Puts the display's static colours into both ends of `palette` and
  // reserves the entries between them for it.
  static void MergeSystemColors(LogPalette& palette);
  // Fills the system palette with black, so that what is read or realised
  // next starts from a known state.
  static void ResetSystemPalette();

  platform::PaletteHandle handle = nullptr;
  LogPalette logPalette;
};
