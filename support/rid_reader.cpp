// support/rid_reader.cpp: ".RID" files, a 32-byte header and raw 8-bit
// pixels in memory order.
#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/picture_file.h"

namespace {
constexpr std::size_t kRidHeaderBytes = 32;
}  // namespace

// A file's pixels go straight from the file into the picture's memory.
int DibImage::LoadRidFile(const char* name, platform::DeviceContext context, std::uint32_t) {
  Free();
  platform::FileReader file;
  unsigned char header[kRidHeaderBytes];
  if (!file.Open(name) || !ReadFilePart(file, 0, header, sizeof header)) return 0;
  std::int32_t fileWidth = LoadLeSigned32(header + 8);
  std::int32_t fileHeight = LoadLeSigned32(header + 12);
  std::size_t pixelBytes = PictureBytes(fileWidth, fileHeight, 8);
  if (pixelBytes == 0 || file.Size() - kRidHeaderBytes < pixelBytes) return 0;
  if (!Create(context, fileWidth, fileHeight, 8)) return 0;
  return ReadFilePart(file, kRidHeaderBytes, bits, pixelBytes) ? 1 : Fail();
}

int DibImage::CreateFromRid(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kRidHeaderBytes) return 0;
  return CreateFromPixels(data + kRidHeaderBytes, size - kRidHeaderBytes, context, LoadLeSigned32(data + 8),
                          LoadLeSigned32(data + 12), 8);
}
