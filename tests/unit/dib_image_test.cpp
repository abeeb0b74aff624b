// Creating and freeing DibImage pictures: sizes, header, colour table,
// row offsets and the section's ownership.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "support/dib_image.h"

namespace {

// Resetting the host gives each test a zero section count, so LiveDibSections shows only what that
// test left.
class DibImageTest : public ::testing::Test {
 protected:
  void SetUp() override { host::ResetPlatform(); }
};

struct SizeCase {
  std::int32_t width;
  std::int32_t height;
  std::int32_t bitsPerPixel;
  bool created;
};

TEST_F(DibImageTest, CreateAcceptsOnlyPicturesItCanHold) {
  // Row bytes must be a multiple of four: 320 pixels at 8 bits pass, 318 fail, and 4 pixels at 24
  // bits make 12. Depths 4, 0 and 12 are refused, as are widths of 0 or below, heights of 0 or
  // INT_MIN, and sizes past the byte limit.
  const SizeCase cases[] = {
      {320, 240, 8, true},        {318, 240, 8, false},     {4, 1, 24, true},        {4, -3, 8, true},
      {0, 10, 8, false},          {-4, 10, 8, false},       {4, 0, 8, false},        {4, 3, 4, false},
      {4, 3, 0, false},           {4, 3, 12, false},        {4, INT_MIN, 8, false},  {65536, 65536, 8, false},
      {INT_MAX - 3, 2, 8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " x " << c.bitsPerPixel);
    DibImage picture;
    // Create returns 1 and makes one section on success, and returns 0 leaving none on failure.
    EXPECT_EQ(picture.Create(nullptr, c.width, c.height, c.bitsPerPixel), c.created ? 1 : 0);
    EXPECT_EQ(picture.bits != nullptr, c.created);
    EXPECT_EQ(host::LiveDibSections(), c.created ? 1 : 0);
    if (c.created) {
      EXPECT_EQ(picture.width, c.width);
      // A negative height asks for top-down rows; the stored height is its magnitude.
      EXPECT_EQ(picture.height, c.height < 0 ? -c.height : c.height);
      EXPECT_EQ(picture.stride, c.width);
      EXPECT_EQ(picture.rowOffsets.size(), static_cast<std::size_t>(picture.height));
    } else {
      EXPECT_TRUE(picture.rowOffsets.empty());
    }
  }
}

TEST_F(DibImageTest, PictureBytesStopsAtTheLimitWithoutOverflow) {
  // 16384 * 16384 at 1 byte equals kMaxPictureBytes, so the limit is inclusive; four more pixels
  // per row go over it and give 0.
  EXPECT_EQ(PictureBytes(16384, 16384, 8), kMaxPictureBytes);
  EXPECT_EQ(PictureBytes(16388, 16384, 8), 0u);
  EXPECT_EQ(PictureBytes(16384, -16384, 8), kMaxPictureBytes);
  EXPECT_EQ(PictureBytes(8192, 8192, 32), kMaxPictureBytes);
  // Products that would overflow give 0, not a wrapped small size.
  EXPECT_EQ(PictureBytes(INT_MAX - 3, INT_MAX, 32), 0u);
  EXPECT_EQ(PictureBytes(4, INT_MIN, 8), 0u);
  // Below the limit the result is width * height * bytes per pixel: 320 * 240 * 3 = 230400.
  EXPECT_EQ(PictureBytes(320, 240, 24), 320u * 240u * 3u);
}

TEST_F(DibImageTest, HeaderAndIndexTableFormTheBitmapInfoAtTheObjectsStart) {
  DibImage picture;
  ASSERT_EQ(picture.Create(nullptr, 8, 6, 8), 1);
  // The 40-byte header and the colour table lie at the object's start, so the object itself serves
  // as the BITMAPINFO.
  EXPECT_EQ(picture.BitmapInfo(), static_cast<const void*>(&picture));
  EXPECT_EQ(reinterpret_cast<const unsigned char*>(picture.colorTable) - reinterpret_cast<const unsigned char*>(&picture), 40);
  const DibHeader& h = picture.header;
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, 8);
  EXPECT_EQ(h.height, 6);
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bitCount, 8);
  EXPECT_EQ(h.compression | h.sizeImage | h.colorsUsed | h.colorsImportant, 0u);
  EXPECT_EQ(h.xPelsPerMeter | h.yPelsPerMeter, 0);
  // An 8-bit picture carries the identity table 0..255, so with DIB_PAL_COLORS each pixel value
  // indexes the logical palette directly.
  for (int i = 0; i < 256; ++i) ASSERT_EQ(picture.colorTable[i], i);
  EXPECT_EQ(host::DibSectionUsage(picture.bitmap), platform::kDibPalColors);
}

TEST_F(DibImageTest, DeepPicturesAreColoursWithoutIndexTable) {
  DibImage picture;
  ASSERT_EQ(picture.Create(nullptr, 4, 2, 24), 1);
  EXPECT_EQ(picture.header.bitCount, 24);
  EXPECT_EQ(host::DibSectionUsage(picture.bitmap), platform::kDibRgbColors);
  // A 24-bit picture holds its own colours, so the whole table stays zero.
  for (int i = 0; i < 512; ++i) ASSERT_EQ(picture.colorTable[i], 0);
}

TEST_F(DibImageTest, RowOffsetsFollowTheStoredDirection) {
  DibImage bottomUp;
  ASSERT_EQ(bottomUp.Create(nullptr, 4, 3, 24), 1);
  // Bottom-up, the top row is stored last, at 2 * 12 bytes for 4 pixels of 3 bytes; top-down rows
  // start at 0, 4 and 8.
  EXPECT_EQ(bottomUp.rowOffsets, (std::vector<std::uint32_t>{24, 12, 0}));
  DibImage topDown;
  ASSERT_EQ(topDown.Create(nullptr, 4, -3, 8), 1);
  EXPECT_EQ(topDown.header.height, -3);
  EXPECT_EQ(topDown.rowOffsets, (std::vector<std::uint32_t>{0, 4, 8}));
}

TEST_F(DibImageTest, RefusedSectionLeavesNothing) {
  host::FailDibSections(true);
  DibImage picture;
  EXPECT_EQ(picture.Create(nullptr, 8, 8, 8), 0);
  EXPECT_EQ(picture.bitmap, nullptr);
  EXPECT_EQ(picture.bits, nullptr);
  EXPECT_TRUE(picture.rowOffsets.empty());
}

TEST_F(DibImageTest, FreeDeletesTheSectionAndRecreatingReplacesIt) {
  DibImage picture;
  ASSERT_EQ(picture.Create(nullptr, 8, 8, 8), 1);
  // A second Create frees the first section, so only one stays live.
  ASSERT_EQ(picture.Create(nullptr, 12, 4, 8), 1);
  EXPECT_EQ(host::LiveDibSections(), 1);
  picture.Free();
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_EQ(picture.bitmap, nullptr);
  EXPECT_EQ(picture.bits, nullptr);
  EXPECT_TRUE(picture.rowOffsets.empty());
  picture.Free();  // a second Free is harmless
  {
    DibImage scoped;
    // The destructor frees the section when the object leaves scope.
    ASSERT_EQ(scoped.Create(nullptr, 4, 4, 8), 1);
  }
  EXPECT_EQ(host::LiveDibSections(), 0);
}

TEST_F(DibImageTest, CreateFromPixelsCopiesTheWholeMemoryOrNothing) {
  std::vector<unsigned char> pixels(4 * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i + 1);
  DibImage picture;
  // The buffer must be exactly 4 * 3 bytes, and its contents are copied into the section.
  ASSERT_EQ(picture.CreateFromPixels(pixels.data(), pixels.size(), nullptr, 4, 3, 8), 1);
  EXPECT_EQ(std::memcmp(picture.bits, pixels.data(), pixels.size()), 0);

  // A buffer one byte short is refused, and the picture created above is freed as well.
  EXPECT_EQ(picture.CreateFromPixels(pixels.data(), pixels.size() - 1, nullptr, 4, 3, 8), 0);
  EXPECT_EQ(picture.bits, nullptr);
  EXPECT_EQ(host::LiveDibSections(), 0);
}

}  // namespace
