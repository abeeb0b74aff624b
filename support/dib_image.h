// support/dib_image.h: DibImage, a picture held in a DIB section whose pixel
// memory the decoders write directly, with its readers for ".BMP", ".PCX",
// ".RID" and ".PID" files and for bitmap resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"

class CodeWindow;

// The 40-byte picture description handed to the platform (the layout of a
// BITMAPINFOHEADER).
struct DibHeader {
  std::uint32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0;
  std::int32_t yPelsPerMeter = 0;
  std::uint32_t colorsUsed = 0;
  std::uint32_t colorsImportant = 0;
};
static_assert(sizeof(DibHeader) == 40, "the platform reads the header as 40 packed bytes");

// The largest pixel memory a picture may take. Sizes come from files, so
// anything beyond this is refused before a multiplication can overflow or
// an allocation is tried.
constexpr std::uint64_t kMaxPictureBytes = std::uint64_t{256} << 20;

// The bytes of pixel memory a width × |height| picture of that depth
// takes, or 0 when no such picture can be made: a width that is not a
// positive multiple of 4, a height of 0, a depth other than 8, 16, 24 or
// 32 bits, or more than kMaxPictureBytes.
std::size_t PictureBytes(std::int64_t width, std::int64_t height, std::int64_t bitsPerPixel);

class DibImage {
 public:
  DibImage() = default;
  ~DibImage() { Free(); }
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;

  // Makes an empty (all zero) picture. A positive height stores the rows
  // bottom-up, a negative one top-down. Whatever was held before is freed.
  int Create(platform::DeviceContext context, std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel);
  // Create, then copy the whole pixel memory from `pixels` (rows already in
  // memory order); 0 when `size` bytes are not enough.
  int CreateFromPixels(const unsigned char* pixels, std::size_t size, platform::DeviceContext context,
                       std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel);
  // A bitmap resource: a header, a full 256-entry colour table, the pixels;
  // read only within `size` bytes.
  int CreateFromPackedBitmap(const unsigned char* data, std::size_t size, platform::DeviceContext context);

  // Chooses the reader by the name's extension; any other name is a bitmap
  // resource of `resourceModule`. `flags` has no effect on the picture.
  int Load(const char* name, platform::DeviceContext context, std::uint32_t flags);
  int LoadBmpFile(const char* name, platform::DeviceContext context, std::uint32_t flags);
  int LoadPcxFile(const char* name, platform::DeviceContext context, std::uint32_t flags);
  int LoadRidFile(const char* name, platform::DeviceContext context, std::uint32_t flags);
  int LoadPidFile(const char* name, platform::DeviceContext context, std::uint32_t flags);
  int LoadBitmapResource(const char* name, platform::DeviceContext context, std::uint32_t flags);

  // Decoders of whole files in memory.
  int CreateFromBmp(const unsigned char* data, std::size_t size, platform::DeviceContext context, std::uint32_t flags);
  int CreateFromPcx(const unsigned char* data, std::size_t size, platform::DeviceContext context, std::uint32_t flags);
  int CreateFromRid(const unsigned char* data, std::size_t size, platform::DeviceContext context, std::uint32_t flags);
  int CreateFromPid(const unsigned char* data, std::size_t size, platform::DeviceContext context, std::uint32_t flags);

  void Free();

  // The picture's BITMAPINFO: the header directly followed by the colour
  // table, as the platform takes it for creating and drawing.
  const void* BitmapInfo() const { return &header; }
  unsigned char* Row(std::int32_t y) const { return bits + rowOffsets[static_cast<std::size_t>(y)]; }
  std::size_t RowBytes() const { return static_cast<std::size_t>(stride) * static_cast<std::size_t>(bitsPerPixel / 8); }

  DibHeader header;
  // For 8-bit pictures the first 256 entries hold the palette indices
  // 0 … 255, so that pixels are drawn through the selected palette.
  std::uint16_t colorTable[512] = {};
  platform::BitmapHandle bitmap = nullptr;
  unsigned char* bits = nullptr;
  std::vector<std::uint32_t> rowOffsets;  // entry y: offset of picture row y (0 = top) in bits
  std::int32_t width = 0;
  std::int32_t height = 0;  // rows, whatever the direction
  std::int32_t bitsPerPixel = 0;
  std::int32_t stride = 0;  // pixels per stored row

 private:
  int Fail();
  // The readers' common steps, from the header's bytes and the coded pixels
  // (in memory or from the file).
  int DecodePcx(const unsigned char* header, CodeWindow& codes, platform::DeviceContext context);
  int DecodePid(const unsigned char* header, CodeWindow& codes, platform::DeviceContext context);
  int CreateFromBmpHeader(const unsigned char* header, std::uint64_t fileSize, platform::DeviceContext context,
                          std::size_t* pixelBytes, std::uint32_t* pixelOffset);
};
