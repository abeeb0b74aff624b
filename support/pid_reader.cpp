// support/pid_reader.cpp: ".PID" files, a 32-byte header and 8-bit pixels
// coded row by row with runs, or, with flag 0x20, as skips and literal
// runs. Runs are cut at the row's end; the next row starts with the next
// code.
#include <algorithm>

#include "support/byte_order.h"
#include "support/coded_pixels.h"
#include "support/dib_image.h"
#include "support/run_length.h"
#include "support/picture_file.h"
#include "support/short_copy.h"

namespace {
constexpr std::size_t kPidHeaderBytes = 32;
constexpr std::uint32_t kSkipLiteralCode = 0x20;
constexpr std::size_t kLongestSkip = 127;
}  // namespace

namespace {

// A code of 0x80 or more writes (code − 0x80) zero pixels; a smaller code
// copies that many following bytes. Runs are cut at the row's end.
bool DecodeSkipLiteralRow(const unsigned char*& in, const unsigned char* end, unsigned char* row,
                          std::size_t rowWidth) {
  const unsigned char* code = in;
  std::size_t x = 0;
  while (x < rowWidth) {
    if (code == end) return false;
    unsigned char value = *code++;
    if (value >= 0x80) {
      std::size_t fit = std::min<std::size_t>(value - 0x80u, rowWidth - x);
      FillShort(row + x, 0, fit);
      x += fit;
      continue;
    }
    if (static_cast<std::size_t>(end - code) < value) return false;
    std::size_t fit = std::min<std::size_t>(value, rowWidth - x);
    CopyShort(row + x, code, fit);
    code += value;
    x += fit;
  }
  in = code;
  return true;
}

}  // namespace

int DibImage::LoadPidFile(const char* name, platform::DeviceContext context, std::uint32_t) {
  Free();
  platform::FileReader file;
  unsigned char header[kPidHeaderBytes];
  if (!file.Open(name) || !ReadFilePart(file, 0, header, sizeof header)) return 0;
  CodeWindow codes(file, kPidHeaderBytes);
  return DecodePid(header, codes, context);
}

int DibImage::CreateFromPid(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kPidHeaderBytes) return 0;
  CodeWindow codes(data + kPidHeaderBytes, size - kPidHeaderBytes);
  return DecodePid(data, codes, context);
}

int DibImage::DecodePid(const unsigned char* header, CodeWindow& codes, platform::DeviceContext context) {
  bool skipsAndLiterals = (LoadLe32(header + 4) & kSkipLiteralCode) != 0;
  std::int32_t pictureWidth = LoadLeSigned32(header + 8);
  std::int32_t pictureHeight = LoadLeSigned32(header + 12);
  if (pictureHeight <= 0 || PictureBytes(pictureWidth, pictureHeight, 8) == 0) return 0;

  // A row needs at least this many codes of one byte or more; shorter code
  // cannot fill the picture, so its memory is not taken.
  std::size_t longest = skipsAndLiterals ? kLongestSkip : kLongestRun;
  std::size_t codesPerRow = (static_cast<std::size_t>(pictureWidth) + longest - 1) / longest;
  if (codes.TotalBytes() / codesPerRow < static_cast<std::uint64_t>(pictureHeight)) return 0;

  if (!Create(context, pictureWidth, pictureHeight, 8)) return 0;
  const std::size_t rowWidth = static_cast<std::size_t>(width);
  bool decoded = DecodeRowsThroughWindow(codes, height, [&](std::int32_t y, const unsigned char*& in,
                                                            const unsigned char* end) {
    return skipsAndLiterals ? DecodeSkipLiteralRow(in, end, Row(y), rowWidth)
                            : DecodeRunLengthRow(in, end, Row(y), rowWidth);
  });
  return decoded ? 1 : Fail();
}
