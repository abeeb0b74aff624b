// support/bmp_reader.cpp: uncompressed 8-bit, bottom-up ".BMP" files. The
// colour table is not read here: the picture's colours come from the palette
// selected when it is drawn.
#include <cstring>

#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/picture_file.h"

namespace {
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::size_t kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
}  // namespace

// A file's pixels go straight from the file into the picture's memory.
int DibImage::LoadBmpFile(const char* name, platform::DeviceContext context, std::uint32_t) {
  Free();
  platform::FileReader file;
  unsigned char header[kHeaderBytes];
  if (!file.Open(name) || !ReadFilePart(file, 0, header, sizeof header)) return 0;
  std::size_t pixelBytes = 0;
  std::uint32_t pixelOffset = 0;
  if (!CreateFromBmpHeader(header, file.Size(), context, &pixelBytes, &pixelOffset)) return 0;
  return ReadFilePart(file, pixelOffset, bits, pixelBytes) ? 1 : Fail();
}

int DibImage::CreateFromBmp(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kHeaderBytes) return 0;
  std::size_t pixelBytes = 0;
  std::uint32_t pixelOffset = 0;
  if (!CreateFromBmpHeader(data, size, context, &pixelBytes, &pixelOffset)) return 0;
  std::memcpy(bits, data + pixelOffset, pixelBytes);
  return 1;
}

// Makes the empty picture the headers describe, once it is known that a
// file of `fileSize` bytes holds all of its pixels.
int DibImage::CreateFromBmpHeader(const unsigned char* header, std::uint64_t fileSize,
                                  platform::DeviceContext context, std::size_t* pixelBytes,
                                  std::uint32_t* pixelOffset) {
  *pixelOffset = LoadLe32(header + 10);
  std::int32_t fileWidth = LoadLeSigned32(header + 18);
  std::int32_t fileHeight = LoadLeSigned32(header + 22);
  std::uint16_t fileBitCount = LoadLe16(header + 28);
  std::uint32_t compression = LoadLe32(header + 30);
  // Top-down, compressed and deeper files would be read as garbage: refuse
  // them.
  if (fileBitCount != 8 || fileHeight <= 0 || compression != 0) return 0;
  *pixelBytes = PictureBytes(fileWidth, fileHeight, 8);
  if (*pixelBytes == 0 || *pixelOffset > fileSize || fileSize - *pixelOffset < *pixelBytes) return 0;
  return Create(context, fileWidth, fileHeight, 8);
}
