// support/pcx_reader.cpp: run-length coded ".PCX" files of 8 bits per
// plane, one plane (palette indices) or three (red, green, blue).
#include <memory>
#include <new>

#include "support/byte_order.h"
#include "support/coded_pixels.h"
#include "support/dib_image.h"
#include "support/picture_file.h"
#include "support/run_length.h"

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

int DibImage::LoadPcxFile(const char* name, platform::DeviceContext context, std::uint32_t) {
  Free();
  platform::FileReader file;
  unsigned char header[kPcxHeaderBytes];
  if (!file.Open(name) || !ReadFilePart(file, 0, header, sizeof header)) return 0;
  CodeWindow codes(file, kPcxHeaderBytes);
  return DecodePcx(header, codes, context);
}

int DibImage::CreateFromPcx(const unsigned char* data, std::size_t size, platform::DeviceContext context,
                            std::uint32_t) {
  Free();
  if (data == nullptr || size < kPcxHeaderBytes) return 0;
  CodeWindow codes(data + kPcxHeaderBytes, size - kPcxHeaderBytes);
  return DecodePcx(data, codes, context);
}

int DibImage::DecodePcx(const unsigned char* header, CodeWindow& codes, platform::DeviceContext context) {
  if (header[3] != 8) return 0;
  std::int32_t pictureWidth = LoadLeSigned16(header + 8) - LoadLeSigned16(header + 4) + 1;
  std::int32_t pictureHeight = LoadLeSigned16(header + 10) - LoadLeSigned16(header + 6) + 1;
  std::int32_t planes = static_cast<signed char>(header[65]);
  if (pictureHeight <= 0 || planes <= 0 || PictureBytes(pictureWidth, pictureHeight, planes * 8) == 0) return 0;

  // Every code yields at most one run, so code this short cannot fill the
  // picture: refuse it before taking the picture's memory.
  std::size_t lineBytes = static_cast<std::size_t>(pictureWidth) * static_cast<std::size_t>(planes);
  std::size_t codesPerLine = (lineBytes + kLongestRun - 1) / kLongestRun;
  if (codes.TotalBytes() / codesPerLine < static_cast<std::uint64_t>(pictureHeight)) return 0;

  if (!Create(context, pictureWidth, pictureHeight, planes * 8)) return 0;
  bool decoded = false;
  if (planes == 1) {
    // A line of one plane is exactly a row of the picture: decode in place.
    decoded = DecodeRowsThroughWindow(codes, height, [&](std::int32_t y, const unsigned char*& in,
                                                         const unsigned char* end) {
      return DecodeRunLengthRow(in, end, Row(y), lineBytes);
    });
  } else {
    std::unique_ptr<unsigned char[]> line(new (std::nothrow) unsigned char[lineBytes]);
    if (!line) return Fail();
    decoded = DecodeRowsThroughWindow(codes, height, [&](std::int32_t y, const unsigned char*& in,
                                                         const unsigned char* end) {
      if (!DecodeRunLengthRow(in, end, line.get(), lineBytes)) return false;
      // Other plane counts are decoded to keep the stream in step, but not drawn.
      if (planes == 3) WriteRgbRow(line.get(), static_cast<std::size_t>(width), Row(y));
      return true;
    });
  }
  return decoded ? 1 : Fail();
}
