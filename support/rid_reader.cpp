// support/rid_reader.cpp: ".RID" files, a 32-byte header and raw 8-bit
// pixels in memory order.
#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/whole_file.h"

namespace {
constexpr std::size_t kRidHeaderBytes = 32;
}  // namespace

int DibImage::LoadRidFile(const char* name, platform::DeviceContext context, std::uint32_t flags) {
  Free();
  return DecodeWholeFile(name, [&](const unsigned char* data, std::size_t size) {
    return CreateFromRid(data, size, context, flags);
  });
}

int DibImage::CreateFromRid(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kRidHeaderBytes) return 0;
  return CreateFromPixels(data + kRidHeaderBytes, size - kRidHeaderBytes, context, LoadLeSigned32(data + 8),
                          LoadLeSigned32(data + 12), 8);
}
