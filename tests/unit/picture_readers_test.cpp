// The picture readers: ".PCX", ".PID" (both codes), ".RID", ".BMP" and
// bitmap resources, on files made here, including data that lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "support/dib_image.h"
#include "support/resource_module.h"
#include "tests/fixtures/picture_files.h"
#include "tests/unit/picture_test_support.h"

namespace {

using fixtures::Bytes;

// Each test starts from a reset host platform and no resource module. TearDown clears the module
// pointer again, because tests point it at a local variable.
class PictureReadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    resourceModule = nullptr;
  }
  void TearDown() override { resourceModule = nullptr; }

  // Decodes and, on failure, checks that nothing was kept.
  int Decode(int (DibImage::*reader)(const unsigned char*, std::size_t, platform::DeviceContext, std::uint32_t),
             const Bytes& file) {
    // Readers are called with a null device context and flags of 0. When a reader returns 0, no
    // pixel buffer, row offsets or live DIB section may remain, so every failing path has to
    // release what it made.
    int result = (picture.*reader)(file.data(), file.size(), nullptr, 0);
    if (!result) {
      EXPECT_EQ(picture.bits, nullptr);
      EXPECT_TRUE(picture.rowOffsets.empty());
      EXPECT_EQ(host::LiveDibSections(), 0);
    }
    return result;
  }

  DibImage picture;
};

// ---- .PCX ----

TEST_F(PictureReadersTest, OnePlanePcxGivesIndexedPicture) {
  // A one-plane file gives an 8-bit picture whose DIB section uses palette colours, with the rows
  // exactly as made.
  Bytes pixels = fixtures::TestPixels(320, 240);
  ASSERT_EQ(Decode(&DibImage::CreateFromPcx, fixtures::MakePcx(320, 240, 1, pixels)), 1);
  EXPECT_EQ(picture.bitsPerPixel, 8);
  EXPECT_EQ(picture.header.height, 240);
  EXPECT_EQ(host::DibSectionUsage(picture.bitmap), platform::kDibPalColors);
  EXPECT_EQ(TopDownPixels(picture), pixels);
}

TEST_F(PictureReadersTest, ThreePlanePcxGivesBlueGreenRedPixels) {
  Bytes rgb = fixtures::TestPixels(8 * 3, 4, 7);  // red, green, blue per pixel
  ASSERT_EQ(Decode(&DibImage::CreateFromPcx, fixtures::MakePcx(8, 4, 3, rgb)), 1);
  EXPECT_EQ(picture.bitsPerPixel, 24);
  EXPECT_EQ(host::DibSectionUsage(picture.bitmap), platform::kDibRgbColors);
  // The 24-bit picture stores each pixel as blue, green, red, so the expected bytes swap the first
  // and third byte of each triple: (10, 20, 30) becomes (30, 20, 10).
  Bytes expected(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    expected[i] = rgb[i + 2];
    expected[i + 1] = rgb[i + 1];
    expected[i + 2] = rgb[i];
  }
  EXPECT_EQ(TopDownPixels(picture), expected);
}

struct CodeCase {
  const char* what;
  int width;
  int height;
  Bytes code;
  Bytes topDown;  // empty: the load fails
};

TEST_F(PictureReadersTest, PcxRunCodes) {
  // A code byte of 0xC0 or more is a run: its low six bits give the count and the next byte gives
  // the value. A run never carries into the next row. With width 4, the bytes 0xC6, 7 give four
  // 7s, and the next row starts at 0xC4, 9.
  const CodeCase cases[] = {
      {"run byte 0xC0 consumes its value and writes nothing", 4, 1, {0xC0, 0x55, 1, 2, 3, 4}, {1, 2, 3, 4}},
      {"values below 0xC0 stand for themselves", 4, 1, {0xBF, 0x00, 0x80, 0x10}, {0xBF, 0x00, 0x80, 0x10}},
      {"a run past the row's end is cut there", 4, 2, {0xC6, 7, 0xC4, 9}, {7, 7, 7, 7, 9, 9, 9, 9}},
      {"a run may write a value of 0xC0 or more", 4, 1, {0xC4, 0xC4}, {0xC4, 0xC4, 0xC4, 0xC4}},
      {"data ending inside a row fail", 4, 2, {0xC4, 7, 1, 2, 3}, {}},
      {"a run without its value byte fails", 4, 1, {1, 2, 3, 0xC1}, {}},
      {"no code at all fails", 4, 1, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int loaded = Decode(&DibImage::CreateFromPcx, fixtures::PcxWithCode(c.width, c.height, 1, c.code));
    // An empty expectation means the load must return 0; only the pixels of a loaded picture are
    // compared.
    ASSERT_EQ(loaded, c.topDown.empty() ? 0 : 1);
    if (loaded) {
      EXPECT_EQ(TopDownPixels(picture), c.topDown);
    }
  }
}

// Rows wide enough that most codes are decoded far from the row's end,
// where runs are filled in whole 64-byte steps, and the rest near it: random
// codes of every kind (single bytes, empty runs, runs cut at the row's end)
// give the same rows as a plain expansion, and no row spills into another.
TEST_F(PictureReadersTest, PcxWideRowsDecodeLikeAPlainExpansion) {
  std::uint32_t random = 7;
  // A fixed linear congruential generator seeded with 7 makes the codes the same on every run; the
  // shift drops the low bits.
  auto next = [&random] { return (random = random * 1103515245u + 12345u) >> 16; };
  // Width 64 is one whole step, 68 leaves a four-byte tail, and the wider rows mix long stretches
  // with their ends.
  for (int width : {64, 68, 128, 320, 1000}) {
    SCOPED_TRACE(width);
    const int height = 5;
    Bytes code;
    Bytes topDown;
    for (int y = 0; y < height; ++y) {
      std::size_t rowEnd = topDown.size() + static_cast<std::size_t>(width);
      while (topDown.size() < rowEnd) {
        unsigned char value = static_cast<unsigned char>(next());
        // About one code in three is a single byte. This only happens for values below 0xC0,
        // because higher values would read as run bytes.
        if (next() % 3 == 0 && value < 0xC0) {
          code.push_back(value);
          topDown.push_back(value);
          continue;
        }
        // Counts of 0 to 63 fit in the six bits, and a count of 0 writes nothing. The expectation
        // cuts a run at the row's end the way the reader must: with 5 bytes left, a run of 40 adds
        // 5.
        std::size_t run = next() % 64;
        code.push_back(static_cast<unsigned char>(0xC0 | run));
        code.push_back(value);
        topDown.insert(topDown.end(), std::min(run, rowEnd - topDown.size()), value);
      }
    }
    ASSERT_EQ(Decode(&DibImage::CreateFromPcx, fixtures::PcxWithCode(width, height, 1, code)), 1);
    EXPECT_EQ(TopDownPixels(picture), topDown);
  }
}

TEST_F(PictureReadersTest, PcxHeaderChecks) {
  // The cases rewrite these offsets: byte 3 holds bits per plane, the 16-bit window bounds sit at
  // 4, 6, 8 and 10, and byte 65 holds the plane count. The header is 128 bytes long. Putting 317
  // at offset 8 gives a width of 318, so the maximum is inclusive.
  Bytes good = fixtures::MakePcx(8, 2, 1, fixtures::TestPixels(8, 2));
  struct HeaderCase {
    const char* what;
    std::function<void(Bytes&)> change;
  };
  const HeaderCase cases[] = {
      {"4 bits per plane", [](Bytes& f) { f[3] = 4; }},
      {"maximum below minimum", [](Bytes& f) { fixtures::Put16(f, 10, 0xFFFF); }},
      {"width 318", [](Bytes& f) { fixtures::Put16(f, 8, 317); }},
      {"no planes", [](Bytes& f) { f[65] = 0; }},
      {"negative planes", [](Bytes& f) { f[65] = 0xFD; }},
      {"65536 x 65536", [](Bytes& f) { fixtures::Put16(f, 4, 0x8000); fixtures::Put16(f, 8, 0x7FFF);
                                       fixtures::Put16(f, 6, 0x8000); fixtures::Put16(f, 10, 0x7FFF); }},
      {"header cut short", [](Bytes& f) { f.resize(127); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = good;
    c.change(file);
    // Each change alone must make the load fail, and Decode checks that nothing is left behind.
    EXPECT_EQ(Decode(&DibImage::CreateFromPcx, file), 0);
  }
}

TEST_F(PictureReadersTest, PcxOfTwoPlanesIsDecodedButNotWritten) {
  // Two planes give 16 bits per pixel. The run 0xC8, 0x33 covers all eight bytes of the row's two
  // planes, yet the picture's bytes stay zero.
  Bytes file = fixtures::PcxWithCode(4, 1, 2, {0xC8, 0x33});
  ASSERT_EQ(Decode(&DibImage::CreateFromPcx, file), 1);
  EXPECT_EQ(picture.bitsPerPixel, 16);
  EXPECT_EQ(TopDownPixels(picture), Bytes(8, 0));
}

// ---- .PID ----

TEST_F(PictureReadersTest, PidRoundTripsInBothCodes) {
  Bytes pixels = fixtures::TestPixels(320, 240, 3);
  // MakePid writes the same pixels once in each code, chosen by the flag, and both must decode to
  // the input.
  for (bool skips : {false, true}) {
    SCOPED_TRACE(skips ? "skips and literals" : "row runs");
    ASSERT_EQ(Decode(&DibImage::CreateFromPid, fixtures::MakePid(320, 240, pixels, skips)), 1);
    EXPECT_EQ(picture.bitsPerPixel, 8);
    EXPECT_EQ(picture.header.height, 240);
    EXPECT_EQ(TopDownPixels(picture), pixels);
  }
}

TEST_F(PictureReadersTest, PidSkipAndLiteralCodes) {
  // In this code, a byte with the top bit set skips as many zero pixels as its low seven bits say.
  // Any other byte copies that many literal bytes after it. Literals past the row's end are still
  // consumed, while a skip is cut there and does not carry into the next row.
  const CodeCase cases[] = {
      {"0x85 skips five zero pixels, 0x03 copies three", 8, 1, {0x85, 0x03, 7, 8, 9}, {0, 0, 0, 0, 0, 7, 8, 9}},
      {"literals past the row's end are consumed but cut", 4, 2, {0x06, 1, 2, 3, 4, 5, 6, 0x04, 7, 8, 9, 10},
       {1, 2, 3, 4, 7, 8, 9, 10}},
      {"a skip past the row's end is cut", 4, 2, {0x02, 1, 2, 0x8A, 0x84}, {1, 2, 0, 0, 0, 0, 0, 0}},
      {"empty codes only consume themselves", 4, 1, {0x80, 0x00, 0x04, 1, 2, 3, 4}, {1, 2, 3, 4}},
      {"literal bytes missing at the end fail", 4, 1, {0x04, 1, 2, 3}, {}},
      {"rows missing at the end fail", 4, 2, {0x04, 1, 2, 3, 4}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int loaded = Decode(&DibImage::CreateFromPid,
                        fixtures::PidWithCode(c.width, c.height, fixtures::kPidSkipsAndLiterals, c.code));
    ASSERT_EQ(loaded, c.topDown.empty() ? 0 : 1);
    if (loaded) {
      EXPECT_EQ(TopDownPixels(picture), c.topDown);
    }
  }
}

TEST_F(PictureReadersTest, PidRowRunCodes) {
  // The row-run code is the PCX run: each row begins at a fresh code, and a row left short when
  // the data end fails the whole load.
  const CodeCase cases[] = {
      {"each row starts with a new code", 4, 2, {0xC6, 7, 0xC4, 9}, {7, 7, 7, 7, 9, 9, 9, 9}},
      {"run byte 0xC0 writes nothing", 4, 1, {0xC0, 1, 0xC4, 2}, {2, 2, 2, 2}},
      {"a row cut short fails", 4, 2, {0xC4, 1, 0xC3, 2}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int loaded = Decode(&DibImage::CreateFromPid, fixtures::PidWithCode(c.width, c.height, 0, c.code));
    ASSERT_EQ(loaded, c.topDown.empty() ? 0 : 1);
    if (loaded) {
      EXPECT_EQ(TopDownPixels(picture), c.topDown);
    }
  }
}

TEST_F(PictureReadersTest, PidRefusesSizesItCannotHold) {
  // Zero or negative height, zero width, width 318, and a size whose pixel count cannot be held
  // are all refused, even though 64 run bytes follow each header. 31 zero bytes are too few to
  // load at all.
  const std::int32_t sizes[][2] = {{4, 0}, {4, -2}, {0, 2}, {318, 2}, {0x7FFFFFFC, 0x7FFFFFFF}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size[0] << " x " << size[1]);
    EXPECT_EQ(Decode(&DibImage::CreateFromPid, fixtures::PidWithCode(size[0], size[1], 0, Bytes(64, 0xC4))), 0);
  }
  EXPECT_EQ(Decode(&DibImage::CreateFromPid, Bytes(31, 0)), 0);
}

// ---- .RID ----

TEST_F(PictureReadersTest, RidKeepsMemoryOrderInEitherDirection) {
  // A positive RID height keeps the rows bottom-up as stored, so the top-down view is the stored
  // rows reversed.
  Bytes stored = fixtures::TestPixels(8, 3, 5);
  ASSERT_EQ(Decode(&DibImage::CreateFromRid, fixtures::MakeRid(8, 3, stored)), 1);
  EXPECT_EQ(StoredPixels(picture), stored);
  Bytes flipped;
  for (int y = 2; y >= 0; --y) flipped.insert(flipped.end(), stored.begin() + 8 * y, stored.begin() + 8 * y + 8);
  EXPECT_EQ(TopDownPixels(picture), flipped);

  // A negative height means the rows are stored top-down. header.height keeps -3, while height
  // holds the size, 3.
  ASSERT_EQ(Decode(&DibImage::CreateFromRid, fixtures::MakeRid(8, -3, stored)), 1);
  EXPECT_EQ(picture.header.height, -3);
  EXPECT_EQ(picture.height, 3);
  EXPECT_EQ(TopDownPixels(picture), stored);
}

TEST_F(PictureReadersTest, RidNeedsEveryPixel) {
  // One byte short of the pixels fails, while extra bytes after them are ignored. A 2^30 by 2^30
  // size is refused with only 64 bytes behind it.
  Bytes file = fixtures::MakeRid(8, 3, fixtures::TestPixels(8, 3));
  file.pop_back();
  EXPECT_EQ(Decode(&DibImage::CreateFromRid, file), 0);
  file.resize(file.size() + 5, 0xEE);
  EXPECT_EQ(Decode(&DibImage::CreateFromRid, file), 1);
  EXPECT_EQ(Decode(&DibImage::CreateFromRid, fixtures::MakeRid(0x40000000, 0x40000000, Bytes(64))), 0);
}

// ---- .BMP ----

TEST_F(PictureReadersTest, BmpKeepsItsBottomUpRows) {
  // The rows stay bottom-up as in the file. The stored bytes start at 1078, after 54 bytes of
  // headers and a 1024-byte colour table.
  Bytes pixels = fixtures::TestPixels(320, 240, 9);
  Bytes file = fixtures::MakeBmp(320, 240, pixels);
  ASSERT_EQ(Decode(&DibImage::CreateFromBmp, file), 1);
  EXPECT_EQ(picture.bitsPerPixel, 8);
  EXPECT_EQ(TopDownPixels(picture), pixels);
  EXPECT_EQ(StoredPixels(picture), Bytes(file.begin() + 1078, file.end()));
}

TEST_F(PictureReadersTest, BmpLengthAndHeaderChecks) {
  // The offsets are the usual BMP ones: pixel offset at 10, width at 18, height at 22, bits per
  // pixel at 28 and compression at 30. Only an uncompressed, bottom-up, 8-bit file with all its
  // pixels loads, and bytes after the pixels are allowed.
  Bytes good = fixtures::MakeBmp(8, 4, fixtures::TestPixels(8, 4));
  struct BmpCase {
    const char* what;
    std::function<void(Bytes&)> change;
    int expected;
  };
  const BmpCase cases[] = {
      {"as made", [](Bytes&) {}, 1},
      {"trailing bytes after the pixels", [](Bytes& f) { f.insert(f.end(), 9, 0xAB); }, 1},
      {"short by one byte", [](Bytes& f) { f.pop_back(); }, 0},
      {"top-down (negative height)", [](Bytes& f) { fixtures::Put32(f, 22, static_cast<std::uint32_t>(-4)); }, 0},
      {"24 bits per pixel", [](Bytes& f) { fixtures::Put16(f, 28, 24); }, 0},
      {"4 bits per pixel", [](Bytes& f) { fixtures::Put16(f, 28, 4); }, 0},
      {"run-length compressed", [](Bytes& f) { fixtures::Put32(f, 30, 1); }, 0},
      {"width 318", [](Bytes& f) { fixtures::Put32(f, 18, 318); }, 0},
      {"pixel offset past the end", [](Bytes& f) { fixtures::Put32(f, 10, 0xFFFFFFF0u); }, 0},
      {"huge height", [](Bytes& f) { fixtures::Put32(f, 22, 0x7FFFFFFF); }, 0},
      {"only the headers", [](Bytes& f) { f.resize(54); }, 0},
      {"headers cut short", [](Bytes& f) { f.resize(53); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file = good;
    c.change(file);
    EXPECT_EQ(Decode(&DibImage::CreateFromBmp, file), c.expected);
  }
}

// ---- bitmap resources ----

TEST_F(PictureReadersTest, PackedBitmapPixelsFollowAFullColourTable) {
  Bytes pixels = fixtures::TestPixels(320, 240, 4);
  // The header claims 16 colours, but the pixels are read after a full 256-entry table: 40 header
  // bytes plus 1024.
  Bytes data = fixtures::MakePackedBitmap(320, 240, pixels, 16);  // says 16 colours, holds 256
  ASSERT_EQ(picture.CreateFromPackedBitmap(data.data(), data.size(), nullptr), 1);
  EXPECT_EQ(picture.bitsPerPixel, 8);
  EXPECT_EQ(picture.header.height, 240);
  EXPECT_EQ(StoredPixels(picture), Bytes(data.begin() + 40 + 1024, data.end()));
}

TEST_F(PictureReadersTest, PackedBitmapIsReadOnlyWithinItsSize) {
  // In the 40-byte header, its own size sits at 0, the width at 4 and bits per pixel at 14. A
  // header size past the data or below 40 is refused, as is a short buffer.
  Bytes good = fixtures::MakePackedBitmap(8, 4, fixtures::TestPixels(8, 4));
  struct PackedCase {
    const char* what;
    std::function<void(Bytes&)> change;
  };
  const PackedCase cases[] = {
      {"short by one byte", [](Bytes& f) { f.pop_back(); }},
      {"header size past the end", [](Bytes& f) { fixtures::Put32(f, 0, 0xFFFFFF00u); }},
      {"header size below 40", [](Bytes& f) { fixtures::Put32(f, 0, 12); }},
      {"24 bits per pixel", [](Bytes& f) { fixtures::Put16(f, 14, 24); }},
      {"header only", [](Bytes& f) { f.resize(40); }},
      {"width 318", [](Bytes& f) { fixtures::Put32(f, 4, 318); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes data = good;
    c.change(data);
    EXPECT_EQ(picture.CreateFromPackedBitmap(data.data(), data.size(), nullptr), 0);
    EXPECT_EQ(host::LiveDibSections(), 0);
  }
}

TEST_F(PictureReadersTest, BitmapResourceNeedsAModuleAndTheResource) {
  // The local int serves only as an address that keys the host's resources. Without resourceModule
  // nothing is found. With it, the name matches regardless of case, so "tarvo" finds "TARVO". A
  // palette resource is not taken as a bitmap.
  int module = 0;
  host::PutResource(&module, "TARVO", platform::kBitmapResource,
                    fixtures::MakePackedBitmap(8, 4, fixtures::TestPixels(8, 4)));
  EXPECT_EQ(picture.LoadBitmapResource("TARVO", nullptr, 0), 0);  // no module yet
  resourceModule = &module;
  EXPECT_EQ(picture.LoadBitmapResource("tarvo", nullptr, 0), 1);
  EXPECT_EQ(picture.LoadBitmapResource("OTHER", nullptr, 0), 0);
  host::PutResource(&module, "PAL", platform::kPaletteResource, fixtures::TestTriples());
  EXPECT_EQ(picture.LoadBitmapResource("PAL", nullptr, 0), 0);  // wrong type
}

// ---- every source ----

TEST_F(PictureReadersTest, Width318FailsAndWidth320LoadsFromEverySource) {
  using Maker = std::function<Bytes(int width)>;
  struct SourceCase {
    const char* name;
    Maker make;
  };
  // Each source is written at widths 318 and 320 under the same name, both as a file and as a
  // bitmap resource. Width 318 always fails, and width 320 loads with a width of 320.
  const SourceCase sources[] = {
      {"pic.bmp", [](int w) { return fixtures::MakeBmp(w, 2, fixtures::TestPixels(w, 2)); }},
      {"pic.pcx", [](int w) { return fixtures::MakePcx(w, 2, 1, fixtures::TestPixels(w, 2)); }},
      {"pic.rid", [](int w) { return fixtures::MakeRid(w, 2, fixtures::TestPixels(w, 2)); }},
      {"rows.pid", [](int w) { return fixtures::MakePid(w, 2, fixtures::TestPixels(w, 2), false); }},
      {"skips.pid", [](int w) { return fixtures::MakePid(w, 2, fixtures::TestPixels(w, 2), true); }},
      {"RESOURCE", [](int w) { return fixtures::MakePackedBitmap(w, 2, fixtures::TestPixels(w, 2)); }},
  };
  int module = 0;
  resourceModule = &module;
  for (const auto& source : sources) {
    for (int width : {318, 320}) {
      SCOPED_TRACE(testing::Message() << source.name << " width " << width);
      host::PutFile(source.name, fixtures::AsText(source.make(width)));
      host::PutResource(&module, source.name, platform::kBitmapResource, source.make(width));
      EXPECT_EQ(picture.Load(source.name, nullptr, 0), width == 320 ? 1 : 0);
      if (width == 320) {
      EXPECT_EQ(picture.width, 320);
    }
    }
  }
}

TEST_F(PictureReadersTest, ExtensionChoosesTheReader) {
  // Every file is a ".PCX" of width 8; every resource a bitmap of width 12.
  // A name read by the wrong reader fails; a resource lookup gives 12.
  int module = 0;
  resourceModule = &module;
  Bytes pcx = fixtures::MakePcx(8, 2, 1, fixtures::TestPixels(8, 2));
  Bytes bmp = fixtures::MakeBmp(8, 2, fixtures::TestPixels(8, 2));
  struct NameCase {
    const char* name;
    const Bytes* file;
    int width;
  };
  // The extension after the last dot picks the reader, regardless of case. An unknown extension,
  // ".old" after ".pcx", or a bare dot falls back to the resource. A known extension on the wrong
  // bytes fails and does not fall back.
  const NameCase cases[] = {
      {"pic.pcx", &pcx, 8},   {"PIC.PCX", &pcx, 8},    {"a.b.Pcx", &pcx, 8},  {"pic.bmp", &bmp, 8},
      {"TARVO", &pcx, 12},    {"pic.gif", &pcx, 12},   {"pic.pcx.old", &pcx, 12}, {"pic.", &pcx, 12},
      {"pic.bmp", &pcx, 0},   {"pic.rid", &pcx, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset platform, so only this case's file and resource exist.
    host::ResetPlatform();
    host::PutFile(c.name, fixtures::AsText(*c.file));
    host::PutResource(&module, c.name, platform::kBitmapResource,
                      fixtures::MakePackedBitmap(12, 2, fixtures::TestPixels(12, 2)));
    int loaded = picture.Load(c.name, nullptr, 0);
    EXPECT_EQ(loaded, c.width ? 1 : 0);
    if (loaded) {
      EXPECT_EQ(picture.width, c.width);
    }
    // Freed between cases so that each Load starts from an empty picture.
    picture.Free();
  }
}

// ---- files, read in pieces ----

// A file loads into the pixels it was made from, also when its code spans
// many reads; cut short in the middle, it loads nothing.
TEST_F(PictureReadersTest, FilesSpanningManyReadsLoadTheirPixels) {
  const int w = 640, h = 480;
  const Bytes pixels = fixtures::TestPixels(w, h, 11);
  // The three-plane PCX takes three bytes per pixel, and its expected picture is bgr, the same
  // triples reversed.
  const Bytes rgb = fixtures::TestPixels(3 * w, h, 12);  // red, green, blue per pixel
  Bytes bgr(rgb.size());
  for (std::size_t i = 0; i < rgb.size(); i += 3) {
    bgr[i] = rgb[i + 2];
    bgr[i + 1] = rgb[i + 1];
    bgr[i + 2] = rgb[i];
  }
  const struct {
    const char* name;
    Bytes file;
    std::int32_t depth;
    const Bytes& topDown;
  } cases[] = {
      {"big.bmp", fixtures::MakeBmp(w, h, pixels), 8, pixels},
      {"big.rid", fixtures::MakeRid(w, -h, pixels), 8, pixels},
      {"one.pcx", fixtures::MakePcx(w, h, 1, pixels), 8, pixels},
      {"three.pcx", fixtures::MakePcx(w, h, 3, rgb), 24, bgr},
      {"rows.pid", fixtures::MakePid(w, h, pixels, false), 8, pixels},
      {"skips.pid", fixtures::MakePid(w, h, pixels, true), 8, pixels},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each file must exceed two 64 KiB windows, so decoding crosses read boundaries.
    ASSERT_GT(c.file.size(), 2u * 64 * 1024) << "the code should need several reads";
    host::PutFile(c.name, fixtures::AsText(c.file));
    ASSERT_EQ(picture.Load(c.name, nullptr, 0), 1);
    EXPECT_EQ(picture.bitsPerPixel, c.depth);
    EXPECT_EQ(picture.width, w);
    EXPECT_EQ(picture.height, h);
    EXPECT_TRUE(TopDownPixels(picture) == c.topDown) << "the file's picture differs from its pixels";
    picture.Free();

    // Only the first half of the same file is given, and the load must fail with no buffer or DIB
    // section left.
    host::PutFile(c.name, fixtures::AsText(Bytes(c.file.begin(), c.file.begin() + c.file.size() / 2)));
    EXPECT_EQ(picture.Load(c.name, nullptr, 0), 0);
    EXPECT_EQ(picture.bits, nullptr);
    EXPECT_EQ(host::LiveDibSections(), 0);
  }
}

// Raw pixels go from the file straight into the picture, and coded ones
// are read no further than the window in which the picture ends: a file
// with megabytes after its picture costs no more than the picture.
TEST_F(PictureReadersTest, FilesAreReadNoFurtherThanThePictureNeeds) {
  const Bytes pixels = fixtures::TestPixels(64, 16, 5);
  // A 1 MiB trailer follows each picture, and every limit is far below its size. For PCX and PID,
  // the limit is the header plus one 64 KiB window.
  const Bytes trailer(1 << 20, 0x11);
  const struct {
    const char* name;
    Bytes file;
    std::uint64_t mostRead;
  } cases[] = {
      {"pic.bmp", fixtures::MakeBmp(64, 16, pixels), 54 + 64 * 16},
      {"pic.rid", fixtures::MakeRid(64, -16, pixels), 32 + 64 * 16},
      {"pic.pcx", fixtures::MakePcx(64, 16, 1, pixels), 128 + 64 * 1024},
      {"pic.pid", fixtures::MakePid(64, 16, pixels, true), 32 + 64 * 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = c.file;
    file.insert(file.end(), trailer.begin(), trailer.end());
    host::PutFile(c.name, fixtures::AsText(file));
    std::uint64_t before = host::FileBytesRead();
    ASSERT_EQ(picture.Load(c.name, nullptr, 0), 1);
    EXPECT_EQ(TopDownPixels(picture), pixels);
    // Counts only the bytes this load read, as the difference of the host's running total.
    EXPECT_LE(host::FileBytesRead() - before, c.mostRead);
    picture.Free();
  }
}

// Codes that write nothing (empty runs, empty skips) may make one row's
// code longer than any read; the row still decodes.
TEST_F(PictureReadersTest, ARowWhoseCodeOutlastsAReadStillLoads) {
  Bytes runs;
  // 100000 empty runs (0xC0, 0x55) put 200000 bytes of code before the first pixel, followed by
  // one run per row of width 4.
  for (int i = 0; i < 100000; ++i) runs.insert(runs.end(), {0xC0, 0x55});
  runs.insert(runs.end(), {0xC4, 0x07, 0xC4, 0x09});
  // 200000 empty skips come first, then a four-byte literal for the first row and two two-byte
  // literals for the second.
  Bytes skips(200000, 0x80);
  skips.insert(skips.end(), {0x04, 7, 7, 7, 7, 0x02, 9, 9, 0x02, 9, 9});
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"long.pcx", fixtures::PcxWithCode(4, 2, 1, runs)},
      {"rows.pid", fixtures::PidWithCode(4, 2, 0, runs)},
      {"skips.pid", fixtures::PidWithCode(4, 2, 0x20, skips)},
  };
  // The same run bytes serve the PCX file and the PID file with flag 0, and the PID file given
  // flag 0x20 decodes the skip bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::PutFile(c.name, fixtures::AsText(c.file));
    ASSERT_EQ(picture.Load(c.name, nullptr, 0), 1);
    EXPECT_EQ(TopDownPixels(picture), (Bytes{7, 7, 7, 7, 9, 9, 9, 9}));
    picture.Free();
  }
}

TEST_F(PictureReadersTest, MissingAndEmptyFilesFail) {
  // An empty file fails just as a missing one does.
  host::PutFile("empty.pcx", "");
  for (const char* name : {"missing.bmp", "missing.pcx", "missing.rid", "missing.pid", "empty.pcx"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(picture.Load(name, nullptr, 0), 0);
  }
}

}  // namespace
