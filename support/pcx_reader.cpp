// support/pcx_reader.cpp: run-length coded ".PCX" files of 8 bits per
// plane, one plane (palette indices) or three (red, green, blue).
#include <algorithm>
#include <vector>

#include "support/byte_order.h"
#include "support/dib_image.h"
#include "support/run_length.h"
#include "support/whole_file.h"

namespace {

constexpr std::size_t kPcxHeaderBytes = 128;

// Interleaves one decoded line (all red, all green, all blue) into a row of
// blue, green, red pixels.
void WriteRgbRow(const unsigned char* line, std::size_t width, unsigned char* row) {
  const unsigned char* red = line;
  const unsigned char* green = line + width;
  const unsigned char* blue = line + 2 * width;
  for (std::size_t x = 0; x < width; ++x) {
    row[3 * x] = blue[x];
    row[3 * x + 1] = green[x];
    row[3 * x + 2] = red[x];
  }
}

}  // namespace

int DibImage::LoadPcxFile(const char* name, platform::DeviceContext context, std::uint32_t flags) {
  Free();
  return DecodeWholeFile(name, [&](const unsigned char* data, std::size_t size) {
    return CreateFromPcx(data, size, context, flags);
  });
}

int DibImage::CreateFromPcx(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kPcxHeaderBytes || data[3] != 8) return 0;
  std::int32_t pictureWidth = LoadLeSigned16(data + 8) - LoadLeSigned16(data + 4) + 1;
  std::int32_t pictureHeight = LoadLeSigned16(data + 10) - LoadLeSigned16(data + 6) + 1;
  std::int32_t planes = static_cast<signed char>(data[65]);
  if (pictureHeight <= 0 || planes <= 0 || PictureBytes(pictureWidth, pictureHeight, planes * 8) == 0) return 0;

  // Every code yields at most one run, so data this short cannot fill the
  // picture: refuse it before taking the picture's memory.
  std::size_t lineBytes = static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(planes);
  std::size_t codesPerLine = (lineBytes + kLongestRun - 1) / kLongestRun;
  if ((size - kPcxHeaderBytes) / codesPerLine < static_cast<std::size_t>(pictureHeight)) return 0;

  if (!Create(context, pictureWidth, pictureHeight, planes * 8)) return 0;
  const unsigned char* code = data + kPcxHeaderBytes;
  const unsigned char* end = data + size;
  if (planes == 1) {
    // A line of one plane is exactly a row of the picture: decode in place.
    for (std::int32_t y = 0; y < height; ++y)
      if (!DecodeRunLengthRow(code, end, Row(y), lineBytes)) return Fail();
    return 1;
  }
  std::vector<unsigned char> line(lineBytes);
  for (std::int32_t y = 0; y < height; ++y) {
    if (!DecodeRunLengthRow(code, end, line.data(), lineBytes)) return Fail();
    // Other plane counts are decoded to keep the stream in step, but not drawn.
    if (planes == 3) WriteRgbRow(line.data(), static_cast<std::size_t>(width), Row(y));
  }
  return 1;
}
