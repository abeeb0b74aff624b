// support/dib_image.cpp: creating, filling and freeing a DibImage, and the
// choice of reader by name.
#include "support/dib_image.h"

#include <cstring>
#include <new>
#include <type_traits>

#include "support/file_extension.h"

// BitmapInfo hands the platform the address of `header` and the platform reads the colour table
// straight behind it, so both checks must hold for Create and drawing to see the right bytes.
static_assert(std::is_standard_layout_v<DibImage>, "the object's start must be its BITMAPINFO");
static_assert(offsetof(DibImage, colorTable) == sizeof(DibHeader), "the colour table must follow the header");

// For example, 640 × -480 at 8 bits gives 480 rows of 640 bytes, 307200 bytes; a width of 642
// gives 0.
std::size_t PictureBytes(std::int64_t width, std::int64_t height, std::int64_t bitsPerPixel) {
  if (width <= 0 || width % 4 != 0 || height == 0) return 0;
  if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return 0;
  std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
  std::uint64_t rowBytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitsPerPixel / 8);
  // Dividing rather than multiplying keeps the test itself from overflowing: at 32 bits and width
  // 8192 a row is 32768 bytes, so at most 8192 rows pass.
  if (rowBytes > kMaxPictureBytes || rows > kMaxPictureBytes / rowBytes) return 0;
  return static_cast<std::size_t>(rowBytes * rows);
}

int DibImage::Create(platform::DeviceContext context, std::int32_t newWidth, std::int32_t newHeight,
                     std::int32_t newBitsPerPixel) {
  // Freeing first means every failing path below leaves the object holding nothing.
  Free();
  if (PictureBytes(newWidth, newHeight, newBitsPerPixel) == 0) return 0;
  width = newWidth;
  height = newHeight < 0 ? -newHeight : newHeight;
  bitsPerPixel = newBitsPerPixel;
  // Width is a multiple of 4, so each stored row already ends on the 4-byte boundary DIB rows keep
  // and RowBytes needs no padding.
  stride = newWidth;

  header = DibHeader{};
  header.size = sizeof(DibHeader);
  header.width = newWidth;
  header.height = newHeight;
  header.planes = 1;
  header.bitCount = static_cast<std::uint16_t>(newBitsPerPixel);
  std::memset(colorTable, 0, sizeof colorTable);
  unsigned usage = platform::kDibRgbColors;
  // Only 8-bit pictures are drawn through the palette; other depths keep a zero table and use RGB
  // colours.
  if (newBitsPerPixel == 8) {
    for (std::uint16_t i = 0; i < 256; ++i) colorTable[i] = i;
    usage = platform::kDibPalColors;
  }

  void* memory = nullptr;
  bitmap = platform::CreateDibSection(context, BitmapInfo(), usage, &memory);
  if (bitmap == nullptr || memory == nullptr) return Fail();
  bits = static_cast<unsigned char*>(memory);

  // Offsets by picture row, top first, whichever way the rows are stored.
  try {
    // A failed allocation is turned into a return of 0, with the bitmap freed, rather than an
    // exception.
    rowOffsets.resize(static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    return Fail();
  }
  std::uint32_t rowBytes = static_cast<std::uint32_t>(RowBytes());
  for (std::int32_t y = 0; y < height; ++y) {
    // For a bottom-up picture of 3 rows, picture row 0 is stored row 2, at offset 2 × rowBytes.
    std::uint32_t storedRow = static_cast<std::uint32_t>(newHeight > 0 ? height - 1 - y : y);
    rowOffsets[static_cast<std::size_t>(y)] = storedRow * rowBytes;
  }
  return 1;
}

int DibImage::CreateFromPixels(const unsigned char* pixels, std::size_t size, platform::DeviceContext context,
                               std::int32_t newWidth, std::int32_t newHeight, std::int32_t newBitsPerPixel) {
  std::size_t needed = PictureBytes(newWidth, newHeight, newBitsPerPixel);
  if (needed == 0 || pixels == nullptr || size < needed) {
    Free();
    return 0;
  }
  if (!Create(context, newWidth, newHeight, newBitsPerPixel)) return 0;
  // Only the picture's bytes are copied; any bytes of `pixels` beyond them are ignored.
  std::memcpy(bits, pixels, needed);
  return 1;
}

int DibImage::Load(const char* name, platform::DeviceContext context, std::uint32_t flags) {
  if (HasExtension(name, ".BMP")) return LoadBmpFile(name, context, flags);
  if (HasExtension(name, ".PCX")) return LoadPcxFile(name, context, flags);
  if (HasExtension(name, ".RID")) return LoadRidFile(name, context, flags);
  if (HasExtension(name, ".PID")) return LoadPidFile(name, context, flags);
  // A name with no dot, or an unlisted extension, is tried as a resource name.
  return LoadBitmapResource(name, context, flags);
}

// Width, height and header are left as they were; only bitmap, bits and rowOffsets show whether a
// picture is held.
void DibImage::Free() {
  platform::DeleteGraphicsObject(bitmap);
  bitmap = nullptr;
  bits = nullptr;
  rowOffsets = {};
}

int DibImage::Fail() {
  Free();
  return 0;
}
