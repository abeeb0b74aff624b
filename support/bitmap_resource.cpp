// support/bitmap_resource.cpp: pictures from the bitmap resources of
// `resourceModule`, laid out as a header, a full 256-entry colour table and
// the pixels.
#include "platform/resources.h"
#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/resource_module.h"

namespace {
constexpr std::size_t kColorTableBytes = 256 * 4;
}  // namespace

int DibImage::LoadBitmapResource(const char* name, platform::DeviceContext context, std::uint32_t) {
  Free();
  platform::ResourceBytes resource;
  if (resourceModule == nullptr ||
      !platform::LoadResourceBytes(resourceModule, name, platform::kBitmapResource, resource))
    return 0;
  return CreateFromPackedBitmap(resource.data, resource.size, context);
}

int DibImage::CreateFromPackedBitmap(const unsigned char* data, std::size_t size, platform::DeviceContext context) {
  Free();
  if (data == nullptr || size < sizeof(DibHeader)) return 0;
  std::uint32_t headerBytes = LoadLe32(data);
  // The pixels are read one byte each behind a full colour table; a header
  // too short to hold its fields, or another depth, would be misread.
  if (headerBytes < sizeof(DibHeader) || LoadLe16(data + 14) != 8) return 0;
  std::uint64_t pixelStart = std::uint64_t{headerBytes} + kColorTableBytes;
  if (pixelStart > size) return 0;
  return CreateFromPixels(data + pixelStart, size - static_cast<std::size_t>(pixelStart), context,
                          LoadLeSigned32(data + 4), LoadLeSigned32(data + 8), 8);
}
