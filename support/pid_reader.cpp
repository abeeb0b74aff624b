// support/pid_reader.cpp: ".PID" files, a 32-byte header and 8-bit pixels
// coded row by row with runs, or, with flag 0x20, as skips and literal
// runs. Runs are cut at the row's end; the next row starts with the next
// code.
#include <algorithm>

#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/run_length.h"
#include "support/short_copy.h"
#include "support/whole_file.h"

namespace {
constexpr std::size_t kPidHeaderBytes = 32;
constexpr std::uint32_t kSkipLiteralCode = 0x20;
constexpr std::size_t kLongestSkip = 127;
}  // namespace

int DibImage::LoadPidFile(const char* name, platform::DeviceContext context, std::uint32_t flags) {
  Free();
  return DecodeWholeFile(name, [&](const unsigned char* data, std::size_t size) {
    return CreateFromPid(data, size, context, flags);
  });
}

int DibImage::CreateFromPid(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kPidHeaderBytes) return 0;
  bool skipsAndLiterals = (LoadLe32(data + 4) & kSkipLiteralCode) != 0;
  std::int32_t pictureWidth = LoadLeSigned32(data + 8);
  std::int32_t pictureHeight = LoadLeSigned32(data + 12);
  if (pictureHeight <= 0 || PictureBytes(pictureWidth, pictureHeight, 8) == 0) return 0;

  // A row needs at least this many codes of one byte or more; shorter data
  // cannot fill the picture, so its memory is not taken.
  std::size_t longest = skipsAndLiterals ? kLongestSkip : kLongestRun;
  std::size_t codesPerRow = (static_cast<std::size_t>(pictureWidth) + longest - 1) / longest;
  if ((size - kPidHeaderBytes) / codesPerRow < static_cast<std::size_t>(pictureHeight)) return 0;

  if (!Create(context, pictureWidth, pictureHeight, 8)) return 0;
  const unsigned char* code = data + kPidHeaderBytes;
  const unsigned char* end = data + size;
  return skipsAndLiterals ? DecodePidSkipsAndLiterals(code, end) : DecodePidRows(code, end);
}

int DibImage::DecodePidRows(const unsigned char* code, const unsigned char* end) {
  for (std::int32_t y = 0; y < height; ++y) {
    if (!DecodeRunLengthRow(code, end, Row(y), static_cast<std::size_t>(width))) return Fail();
  }
  return 1;
}

// A code of 0x80 or more writes (code − 0x80) zero pixels; a smaller code
// copies that many following bytes.
int DibImage::DecodePidSkipsAndLiterals(const unsigned char* code, const unsigned char* end) {
  std::size_t rowWidth = static_cast<std::size_t>(width);
  for (std::int32_t y = 0; y < height; ++y) {
    unsigned char* row = Row(y);
    std::size_t x = 0;
    while (x < rowWidth) {
      if (code == end) return Fail();
      unsigned char value = *code++;
      if (value >= 0x80) {
        std::size_t fit = std::min<std::size_t>(value - 0x80u, rowWidth - x);
        FillShort(row + x, 0, fit);
        x += fit;
        continue;
      }
      if (static_cast<std::size_t>(end - code) < value) return Fail();
      std::size_t fit = std::min<std::size_t>(value, rowWidth - x);
      CopyShort(row + x, code, fit);
      code += value;
      x += fit;
    }
  }
  return 1;
}
