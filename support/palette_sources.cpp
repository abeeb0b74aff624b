// support/palette_sources.cpp: where a palette's 256 colours come from: a
// raw ".PAL" file, the table at the end of a ".PCX", the colour table of a
// ".BMP", or a resource of the named type "PALETTE". Every source is read
// only within its bytes; one too short to hold all 256 colours fails.
#include "platform/resources.h"
#include "support/image_palette.h"
#include "support/picture_file.h"
#include "support/resource_module.h"

namespace {
constexpr std::size_t kTripleBytes = 256 * 3;
constexpr std::size_t kBmpColorTableStart = 14 + 40;
constexpr std::size_t kBmpColorTableEnd = kBmpColorTableStart + 256 * 4;
}  // namespace

// Each file source reads only its colours: a ".PAL" of the right length
// whole, a ".PCX" its last 768 bytes, a ".BMP" its headers and colour table.
int ImagePalette::LoadPalFile(const char* name, std::uint32_t flags) {
  platform::FileReader file;
  unsigned char triples[kTripleBytes];
  if (!file.Open(name) || file.Size() != kTripleBytes || !ReadFilePart(file, 0, triples, sizeof triples)) return 0;
  return CreateFromPalData(triples, sizeof triples, flags);
}

int ImagePalette::LoadPcxPalette(const char* name, std::uint32_t flags) {
  platform::FileReader file;
  unsigned char triples[kTripleBytes];
  if (!file.Open(name) || file.Size() < kTripleBytes ||
      !ReadFilePart(file, file.Size() - kTripleBytes, triples, sizeof triples))
    return 0;
  return CreateFromPcxData(triples, sizeof triples, flags);
}

int ImagePalette::LoadBmpPalette(const char* name, std::uint32_t flags) {
  platform::FileReader file;
  unsigned char start[kBmpColorTableEnd];
  if (!file.Open(name) || !ReadFilePart(file, 0, start, sizeof start)) return 0;
  return CreateFromBmpData(start, sizeof start, flags);
}

int ImagePalette::LoadPaletteResource(const char* name, std::uint32_t flags) {
  platform::ResourceBytes resource;
  if (resourceModule == nullptr ||
      !platform::LoadResourceBytes(resourceModule, name, platform::kPaletteResource, resource))
    return 0;
  return CreateFromResourceData(resource.data, resource.size, flags);
}

int ImagePalette::CreateFromPalData(const unsigned char* data, std::size_t size, std::uint32_t flags) {
  if (data == nullptr || size != kTripleBytes) return 0;
  return CreateFromRgbTriples(data, flags);
}

// The table is the file's last 768 bytes, whatever precedes it.
int ImagePalette::CreateFromPcxData(const unsigned char* data, std::size_t size, std::uint32_t flags) {
  if (data == nullptr || size < kTripleBytes) return 0;
  return CreateFromRgbTriples(data + size - kTripleBytes, flags);
}

// The table is taken from byte 54 with 256 entries of blue, green, red,
// reserved, whatever the headers say.
int ImagePalette::CreateFromBmpData(const unsigned char* data, std::size_t size, std::uint32_t flags) {
  if (data == nullptr || size < kBmpColorTableEnd) return 0;
  const unsigned char* table = data + kBmpColorTableStart;
  platform::PaletteColor colors[256];
  for (int i = 0; i < 256; ++i) colors[i] = {table[4 * i + 2], table[4 * i + 1], table[4 * i], 0};
  return CreateFromEntries(colors, flags);
}

int ImagePalette::CreateFromResourceData(const unsigned char* data, std::size_t size, std::uint32_t flags) {
  if (data == nullptr || size < kTripleBytes) return 0;
  return CreateFromRgbTriples(data, flags);
}
