// The pictures and palettes on the real graphics system under Wine: a
// section from a bitmap resource, a palette resource of the named type
// "PALETTE", and drawing with StretchDIBits through the selected palette.
// The resources come from picture_test_resources.dll (see
// make_picture_resources.py for the formulas repeated here).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/resources.h"
#include "support/picture_drawing.h"
#include "support/picture_set.h"
#include "support/resource_module.h"
#include "tests/fixtures/picture_files.h"

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 4;

unsigned char Pixel(int x, int y) { return static_cast<unsigned char>((x * 29 + y * 71 + 3) & 0xFF); }
PALETTEENTRY Color(int i) {
  return {static_cast<BYTE>(i), static_cast<BYTE>(255 - i), static_cast<BYTE>((i * 37) & 0xFF), 0};
}

// A memory context drawing into a 24-bit top-down section that the test reads.
struct Canvas {
  Canvas(int w, int h) : width(w), height(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    context = CreateCompatibleDC(nullptr);
    section = CreateDIBSection(context, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
    if (section) previous = SelectObject(context, section);
  }
  // The section is selected out before it is deleted, because GDI will not delete a bitmap that is
  // still selected into a context.
  ~Canvas() {
    if (section) SelectObject(context, previous);
    DeleteObject(section);
    DeleteDC(context);
  }
  // Red, green, blue of canvas pixel (x, y).
  RGBTRIPLE At(int x, int y) const {
    // DIB rows are padded to a multiple of four bytes: at width 16 a row holds 48 bytes and needs
    // no padding, while a width of 5 would give 15 bytes rounded up to 16. The negative height
    // makes the rows top-down, so row y starts at y * rowBytes.
    int rowBytes = (width * 3 + 3) & ~3;
    RGBTRIPLE pixel;
    // A 24-bit DIB stores each pixel as blue, green, red, which is the field order of RGBTRIPLE,
    // so a plain copy fills the fields correctly.
    std::memcpy(&pixel, static_cast<const unsigned char*>(memory) + y * rowBytes + x * 3, sizeof pixel);
    return pixel;
  }

  int width;
  int height;
  HDC context = nullptr;
  HBITMAP section = nullptr;
  HGDIOBJ previous = nullptr;
  void* memory = nullptr;
};

// Each test loads the resource DLL afresh. TearDown clears the set and resets resourceModule
// before the DLL is freed.
class PictureGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    module = LoadLibraryA("picture_test_resources.dll");
    ASSERT_NE(module, nullptr) << "picture_test_resources.dll not found, error " << GetLastError();
    set.Init(module, nullptr);
  }
  void TearDown() override {
    set.Clear();
    resourceModule = nullptr;
    if (module) FreeLibrary(module);
  }

  HMODULE module = nullptr;
  PictureSet set;
};

// The resource is a 40-byte header, 256 four-byte colours (1024 bytes) and 8 × 4 = 32 index bytes,
// 1096 in all. An 8-byte row needs no padding, so the pixels are compared as one 32-byte run.
TEST_F(PictureGraphicsTest, BitmapResourceBecomesAnEightBitSectionOfItsPixels) {
  DibImage* picture = set.LoadPicture("TESTPIC", 0);
  ASSERT_NE(picture, nullptr);
  DIBSECTION section{};
  ASSERT_EQ(GetObjectA(static_cast<HBITMAP>(picture->bitmap), sizeof section, &section), sizeof section);
  EXPECT_EQ(section.dsBm.bmWidth, kWidth);
  EXPECT_EQ(section.dsBm.bmHeight, kHeight);
  EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
  EXPECT_EQ(section.dsBmih.biHeight, kHeight) << "rows must stay bottom-up";
  EXPECT_EQ(section.dsBm.bmBits, picture->bits);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Row(y) is indexed by the picture's row y even though the bits stay bottom-up. For example,
      // Pixel(1, 0) = (29 + 3) & 0xFF = 32.
      ASSERT_EQ(picture->Row(y)[x], Pixel(x, y)) << "pixel " << x << ", " << y;
    }
  }
  // The same bytes as the resource's, in its bottom-up order.
  platform::ResourceBytes resource;
  ASSERT_TRUE(platform::LoadResourceBytes(module, "TESTPIC", platform::kBitmapResource, resource));
  EXPECT_EQ(resource.size, 40u + 1024u + kWidth * kHeight);
  EXPECT_EQ(std::memcmp(picture->bits, resource.data + 40 + 1024, kWidth * kHeight), 0);
}

// SHORTPIC has exactly TESTPIC's byte count, but its header claims more rows than it holds, so
// loading it must fail rather than read past the end. A name with no resource fails as well.
TEST_F(PictureGraphicsTest, BitmapResourceClaimingMoreRowsThanItHoldsFails) {
  platform::ResourceBytes resource;
  ASSERT_TRUE(platform::LoadResourceBytes(module, "SHORTPIC", platform::kBitmapResource, resource));
  EXPECT_EQ(resource.size, 40u + 1024u + kWidth * kHeight) << "the size must be the resource's own";
  EXPECT_EQ(set.LoadPicture("SHORTPIC", 0), nullptr);
  EXPECT_EQ(set.LoadPicture("NOSUCHPIC", 0), nullptr);
}

TEST_F(PictureGraphicsTest, PaletteResourceOfTheNamedTypeGivesItsColours) {
  ASSERT_NE(FindResourceA(module, "TESTPAL", "PALETTE"), nullptr) << "the palette must be of the named type";
  ImagePalette* palette = set.LoadPalette("TESTPAL", kPaletteExactColors);
  ASSERT_NE(palette, nullptr);
  WORD count = 0;
  // For a palette, GetObject writes the number of entries as a WORD.
  ASSERT_NE(GetObjectA(static_cast<HPALETTE>(palette->handle), sizeof count, &count), 0);
  EXPECT_EQ(count, 256);
  PALETTEENTRY entries[256];
  ASSERT_EQ(GetPaletteEntries(static_cast<HPALETTE>(palette->handle), 0, 256, entries), 256u);
  for (int i = 0; i < 256; ++i) {
    PALETTEENTRY expected = Color(i);
    // The comparison covers peFlags too, so with kPaletteExactColors every entry must come back
    // with flags 0. Color(10), for example, is 10, 245, (370 & 0xFF) = 114.
    ASSERT_EQ(std::memcmp(&entries[i], &expected, sizeof expected), 0)
        << "entry " << i << ": got " << int{entries[i].peRed} << "," << int{entries[i].peGreen} << ","
        << int{entries[i].peBlue} << " flags " << int{entries[i].peFlags};
  }
  EXPECT_EQ(set.LoadPalette("TESTPIC", kPaletteExactColors), nullptr) << "a bitmap is no palette";
}

// The canvas is twice the picture in each direction, so each picture pixel covers 2 × 2 canvas
// pixels. Canvas pixel (3, 1) reads picture pixel (1, 0), index 32, and so expects the colour 32,
// 223, 160.
TEST_F(PictureGraphicsTest, StretchedDrawingMapsIndicesThroughTheSelectedPalette) {
  set.currentPalette = set.LoadPalette("TESTPAL", kPaletteExactColors);
  DibImage* picture = set.LoadPicture("TESTPIC", 0);
  ASSERT_TRUE(set.currentPalette && picture);
  Canvas canvas(kWidth * 2, kHeight * 2);
  ASSERT_NE(canvas.section, nullptr);
  HGDIOBJ before = GetCurrentObject(canvas.context, OBJ_PAL);

  // The palette is selected before the drawing and restored after it. Once restored, the context
  // holds its earlier palette again and savedPalette is empty.
  set.SelectCurrentPalette(canvas.context, false);
  EXPECT_EQ(GetCurrentObject(canvas.context, OBJ_PAL), set.currentPalette->handle);
  ASSERT_TRUE(DrawDibImage(canvas.context, *picture, 0, 0, canvas.width, canvas.height));
  set.RestoreSavedPalette(canvas.context);
  // GDI may batch drawing calls, so the flush has to come before the section's memory is read.
  GdiFlush();
  EXPECT_EQ(GetCurrentObject(canvas.context, OBJ_PAL), before) << "the previous palette must be back";
  EXPECT_EQ(set.savedPalette, nullptr);

  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      PALETTEENTRY expected = Color(Pixel(x / 2, y / 2));
      RGBTRIPLE got = canvas.At(x, y);
      ASSERT_TRUE(got.rgbtRed == expected.peRed && got.rgbtGreen == expected.peGreen && got.rgbtBlue == expected.peBlue)
          << "canvas pixel " << x << ", " << y << ": got " << int{got.rgbtRed} << "," << int{got.rgbtGreen} << ","
          << int{got.rgbtBlue} << ", expected " << int{expected.peRed} << "," << int{expected.peGreen} << ","
          << int{expected.peBlue};
    }
  }
}

// TestPixels gives three bytes per pixel in red, green, blue order, the order in which they are
// checked. The three-plane PCX must draw these exact colours without any palette.
TEST_F(PictureGraphicsTest, ThreePlanePcxIsDrawnWithItsOwnColours) {
  fixtures::Bytes rgb = fixtures::TestPixels(kWidth * 3, kHeight, 5);
  fixtures::Bytes file = fixtures::MakePcx(kWidth, kHeight, 3, rgb);
  HDC screen = GetDC(nullptr);
  DibImage picture;
  ASSERT_EQ(picture.CreateFromPcx(file.data(), file.size(), screen, 0), 1);
  ReleaseDC(nullptr, screen);
  Canvas canvas(kWidth, kHeight);
  ASSERT_TRUE(DrawDibImage(canvas.context, picture, 0, 0, kWidth, kHeight));
  GdiFlush();
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned char* want = &rgb[static_cast<std::size_t>((y * kWidth + x) * 3)];
      RGBTRIPLE got = canvas.At(x, y);
      ASSERT_TRUE(got.rgbtRed == want[0] && got.rgbtGreen == want[1] && got.rgbtBlue == want[2])
          << "pixel " << x << ", " << y << ": got " << int{got.rgbtRed} << "," << int{got.rgbtGreen} << ","
          << int{got.rgbtBlue} << ", expected " << int{want[0]} << "," << int{want[1]} << "," << int{want[2]};
    }
  }
}

TEST_F(PictureGraphicsTest, PaletteDisplayAnswerMatchesTheDisplaysCaps) {
  HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(info, nullptr);
  // RASTERCAPS tells whether the display works through a palette, and the loader's answer must
  // agree with it.
  int expected = GetDeviceCaps(info, RASTERCAPS) & RC_PALETTE;
  DeleteDC(info);
  EXPECT_EQ(ImagePalette::IsPaletteDisplay(), expected);

  // Merging applies on palette displays only; elsewhere colours stay as loaded.
  ImagePalette* palette = set.LoadPalette("TESTPAL", 0);
  ASSERT_NE(palette, nullptr);
  PALETTEENTRY middle;
  ASSERT_EQ(GetPaletteEntries(static_cast<HPALETTE>(palette->handle), 128, 1, &middle), 1u);
  EXPECT_EQ(middle.peRed, 128);
  EXPECT_EQ(middle.peFlags, expected ? PC_RESERVED : 0);
}

}  // namespace
