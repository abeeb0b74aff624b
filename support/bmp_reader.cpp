// support/bmp_reader.cpp: uncompressed 8-bit, bottom-up ".BMP" files. The
// colour table is not read here: the picture's colours come from the palette
// selected when it is drawn.
#include <cstring>

#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/whole_file.h"

namespace {
constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
}  // namespace

int DibImage::LoadBmpFile(const char* name, platform::DeviceContext context, std::uint32_t flags) {
  Free();
  return DecodeWholeFile(name, [&](const unsigned char* data, std::size_t size) {
    return CreateFromBmp(data, size, context, flags);
  });
}

int DibImage::CreateFromBmp(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kFileHeaderBytes + kInfoHeaderBytes) return 0;
  std::uint32_t pixelOffset = LoadLe32(data + 10);
  std::int32_t fileWidth = LoadLeSigned32(data + 18);
  std::int32_t fileHeight = LoadLeSigned32(data + 22);
  std::uint16_t fileBitCount = LoadLe16(data + 28);
  std::uint32_t compression = LoadLe32(data + 30);
  // Top-down, compressed and deeper files would be read as garbage: refuse
  // them.
  if (fileBitCount != 8 || fileHeight <= 0 || compression != 0) return 0;
  std::size_t pixelBytes = PictureBytes(fileWidth, fileHeight, 8);
  if (pixelBytes == 0 || pixelOffset > size || size - pixelOffset < pixelBytes) return 0;
  if (!Create(context, fileWidth, fileHeight, 8)) return 0;
  std::memcpy(bits, data + pixelOffset, pixelBytes);
  return 1;
}
