// ImagePalette: its four sources with their length rules, the choice by
// name, and the merging of a palette display's static colours.
#include <gtest/gtest.h>

#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "support/image_palette.h"
#include "support/resource_module.h"
#include "tests/fixtures/picture_files.h"

namespace {

using fixtures::Bytes;

// Fixture: each test starts from a freshly reset host platform with the global resourceModule
// pointing at this fixture's own int, so resources registered under &module are the ones Load can
// find.
class ImagePaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    // Only the address of module matters: it serves as the module handle both here and in
    // host::PutResource, and PaletteResourceRules shows that with resourceModule null even an
    // existing resource refuses to load.
    resourceModule = &module;
  }
  // Cleared so the global never points at the member of a fixture that no longer exists.
  void TearDown() override { resourceModule = nullptr; }

  // The colours the system was given for the palette.
  std::vector<platform::PaletteColor> Created() { return host::PaletteColors(palette.handle); }

  // Entry i's red, green and blue are at triples[3*i], [3*i+1] and [3*i+2]; for example, entry 2
  // reads bytes 6, 7 and 8. Every flags byte must be 0. The size assertion runs first, so the loop
  // never indexes a short vector, and triples must hold at least 768 bytes.
  static void ExpectColors(const std::vector<platform::PaletteColor>& colors, const Bytes& triples) {
    ASSERT_EQ(colors.size(), 256u);
    for (std::size_t i = 0; i < 256; ++i) {
      SCOPED_TRACE(testing::Message() << "entry " << i);
      EXPECT_EQ(colors[i].red, triples[3 * i]);
      EXPECT_EQ(colors[i].green, triples[3 * i + 1]);
      EXPECT_EQ(colors[i].blue, triples[3 * i + 2]);
      EXPECT_EQ(colors[i].flags, 0);
    }
  }

  int module = 0;
  // One object is reused across cases, and every case that creates a palette is followed by Free,
  // so no case starts with a live handle.
  ImagePalette palette;
};

// Filler bytes of a single value, placed where a correct loader must never look for colours.
Bytes Junk(std::size_t size) { return Bytes(size, 0x5A); }

// a is taken by value, so the caller's vector stays as it was and only the copy is extended.
Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The cases expect a .pal file to be exactly 768 bytes, since 769 and 767 both fail. A .pcx file
// takes its colours from its last 768 bytes, so 300 junk bytes in front are fine. A .bmp file
// needs its 54 header bytes plus a whole 1024-byte table, so cutting the table to 1023 bytes
// fails.
TEST_F(ImagePaletteTest, FileSourcesAndTheirLengthRules) {
  Bytes triples = fixtures::TestTriples();
  Bytes bmp = fixtures::MakeBmp(4, 1, Bytes(4, 0), triples);
  Bytes bmp16 = bmp;
  fixtures::Put32(bmp16, 46, 16);  // says 16 colours used; the table is read whole anyway
  struct FileCase {
    const char* name;
    Bytes contents;
    bool loads;
  };
  // The extension is matched without regard to case: "sixteen.BMP" still loads as a bitmap.
  const FileCase cases[] = {
      {"exact.pal", triples, true},
      {"long.pal", Concat(triples, {0}), false},
      {"short.pal", Bytes(triples.begin(), triples.end() - 1), false},
      {"empty.pal", {}, false},
      {"any.pcx", Concat(Junk(300), triples), true},
      {"bare.pcx", triples, true},
      {"short.pcx", Bytes(triples.begin(), triples.end() - 1), false},
      {"pic.bmp", bmp, true},
      {"sixteen.BMP", bmp16, true},
      {"table-cut.bmp", Bytes(bmp.begin(), bmp.begin() + 54 + 1023), false},
      {"headers-only.bmp", Bytes(bmp.begin(), bmp.begin() + 54), false},
  };
  // Colours are compared only when the load should succeed; Free runs either way, so a failed case
  // cannot leave a handle behind for the next one.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::PutFile(c.name, fixtures::AsText(c.contents));
    ASSERT_EQ(palette.Load(c.name, 0), c.loads ? 1 : 0);
    if (c.loads) ExpectColors(Created(), triples);
    palette.Free();
  }
  // LivePalettes of 0 shows that every successful load was released by its Free and that no failed
  // load created a palette.
  EXPECT_EQ(palette.Load("missing.pal", 0), 0);
  EXPECT_EQ(host::LivePalettes(), 0);
}

// Each file source reads its colours and nothing else, however large the
// file around them.
TEST_F(ImagePaletteTest, FileSourcesReadOnlyTheirColours) {
  const Bytes triples = fixtures::TestTriples();
  const Bytes bigBmp = fixtures::MakeBmp(2048, 2048, Bytes(2048 * 2048, 7), triples);
  const struct {
    const char* name;
    Bytes contents;
    std::uint64_t bytesRead;
  } cases[] = {
      {"exact.pal", triples, 768},
      {"huge.pal", Concat(triples, Junk(1 << 20)), 0},
      {"picture.pcx", Concat(Junk(1 << 20), triples), 768},
      {"picture.bmp", bigBmp, 54 + 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::PutFile(c.name, fixtures::AsText(c.contents));
    // Taking the counter's difference around this one Load isolates this case's reads. The .pcx
    // case reads just its final 768 bytes of a file larger than 1 MiB, and the 2048 by 2048 bitmap
    // reads only 54 + 1024 = 1078 bytes.
    std::uint64_t before = host::FileBytesRead();
    EXPECT_EQ(palette.Load(c.name, 0), c.bytesRead ? 1 : 0);
    EXPECT_EQ(host::FileBytesRead() - before, c.bytesRead);
    palette.Free();
  }
}

// Any name without a .pal, .pcx or .bmp extension is looked up as a palette resource under the
// full name, extension included. A 768-byte file of junk with the same name sits beside it, and
// ExpectColors would catch it if that file were read.
TEST_F(ImagePaletteTest, OtherNamesArePaletteResourcesOfThatVeryName) {
  Bytes triples = fixtures::TestTriples();
  for (const char* name : {"TARVO", "pic.rid", "pic.PID", "pic.gif"}) {
    SCOPED_TRACE(name);
    // The reset is done per name, so a resource registered in an earlier pass cannot satisfy a
    // later name.
    host::ResetPlatform();
    host::PutFile(name, fixtures::AsText(Junk(768)));
    host::PutResource(&module, name, platform::kPaletteResource, triples);
    // The reset display is not palette-based (see IsPaletteDisplayReadsTheRasterCaps), so the
    // flags value 1 leads to no merge and the colours arrive unchanged with flags 0.
    ASSERT_EQ(palette.Load(name, 1), 1);
    ExpectColors(Created(), triples);
    palette.Free();
  }
}

// A resource longer than 768 bytes loads and uses only its first 768, as LONG shows with 32 junk
// bytes after the colours. A 767-byte resource, one of the wrong type and a missing one are all
// refused.
TEST_F(ImagePaletteTest, PaletteResourceRules) {
  Bytes triples = fixtures::TestTriples();
  host::PutResource(&module, "LONG", platform::kPaletteResource, Concat(triples, Junk(32)));
  host::PutResource(&module, "SHORT", platform::kPaletteResource, Bytes(triples.begin(), triples.end() - 1));
  host::PutResource(&module, "BITMAP", platform::kBitmapResource, triples);
  EXPECT_EQ(palette.Load("LONG", 1), 1);
  ExpectColors(Created(), triples);
  EXPECT_EQ(palette.Load("SHORT", 1), 0);
  EXPECT_EQ(palette.Load("BITMAP", 1), 0);  // a bitmap, not of the type "PALETTE"
  EXPECT_EQ(palette.Load("NONE", 1), 0);
  resourceModule = nullptr;
  EXPECT_EQ(palette.Load("LONG", 1), 0);
}

// Each input entry's fourth byte is 0xFF - i, so entry 0 carries 255 and entry 200 carries 55, yet
// every created entry must come out with flags 0, and red must keep its index.
TEST_F(ImagePaletteTest, EntriesKeepNoFlagsAndIgnoreTheFourthByte) {
  platform::PaletteColor colors[256];
  for (int i = 0; i < 256; ++i)
    colors[i] = {static_cast<std::uint8_t>(i), 1, 2, static_cast<std::uint8_t>(0xFF - i)};
  ASSERT_EQ(palette.CreateFromEntries(colors, 0), 1);
  EXPECT_EQ(palette.logPalette.version, 0x300);
  EXPECT_EQ(palette.logPalette.entryCount, 256);
  auto created = Created();
  ASSERT_EQ(created.size(), 256u);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(created[static_cast<std::size_t>(i)].red, i);
    EXPECT_EQ(created[static_cast<std::size_t>(i)].flags, 0);
  }
}

// On a standard palette display, entries 0 to 9 and 246 to 255 are copied from the system palette,
// flags included. Entries 10 to 245 keep the loaded colours with flags value 1.
TEST_F(ImagePaletteTest, MergingPutsStaticColoursAtBothEndsAndReservesTheMiddle) {
  host::SetDisplay(host::StandardPaletteDisplay({0x40, 0x50, 0x60, 0}));
  const auto system = host::CurrentDisplay().systemPalette;
  Bytes triples = fixtures::TestTriples();
  ASSERT_EQ(palette.CreateFromRgbTriples(triples.data(), 0), 1);
  auto created = Created();
  ASSERT_EQ(created.size(), 256u);
  for (std::size_t i = 0; i < 256; ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i);
    // Ten static entries at each end of 256, which matches the case {256, 20, 10, 10, 246} in
    // OddDisplayPaletteSizesMergeWhatFits.
    bool isStatic = i < 10 || i >= 246;
    platform::PaletteColor expected =
        isStatic ? system[i] : platform::PaletteColor{triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], 1};
    EXPECT_EQ(created[i].red, expected.red);
    EXPECT_EQ(created[i].green, expected.green);
    EXPECT_EQ(created[i].blue, expected.blue);
    EXPECT_EQ(created[i].flags, expected.flags);
  }
  // The system palette was flushed to black on the way, and nothing the
  // merge used was left behind.
  const auto& after = host::CurrentDisplay().systemPalette;
  // Entries 10 and 245 of the system palette, the first and last non-static ones, must now sum to
  // 0, while entry 255 keeps red 255. No device context may stay open, and only the created
  // palette remains live.
  EXPECT_EQ(after[10].red + after[10].green + after[10].blue, 0);
  EXPECT_EQ(after[245].red + after[245].green + after[245].blue, 0);
  EXPECT_EQ(after[255].red, 255);
  EXPECT_EQ(host::OpenContexts(), 0);
  EXPECT_EQ(host::LivePalettes(), 1);
}

// Three displays skip the merge: kPaletteExactColors asked for, a display without a palette, and a
// display whose information context fails. Each must give back the loaded colours with flags 0 and
// leave the system palette exactly as it was.
TEST_F(ImagePaletteTest, ColoursStayAsLoadedWhenNoMergeApplies) {
  Bytes triples = fixtures::TestTriples();
  struct DisplayCase {
    const char* what;
    host::DisplayModel display;
    std::uint32_t flags;
  };
  host::DisplayModel failing = host::StandardPaletteDisplay();
  // When the display cannot be queried, the colours must be left whole rather than partly merged.
  failing.infoContextFails = true;
  const DisplayCase cases[] = {
      {"palette display, exact colours asked", host::StandardPaletteDisplay(), kPaletteExactColors},
      {"true-colour display", host::TrueColorDisplay(), 0},
      {"display without an information context", failing, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host::SetDisplay(c.display);
    ASSERT_EQ(palette.CreateFromRgbTriples(triples.data(), c.flags), 1);
    ExpectColors(Created(), triples);
    EXPECT_EQ(host::CurrentDisplay().systemPalette, c.display.systemPalette) << "the system palette was touched";
  }
}

// The reset display reports no palette, so the result is 0; any non-zero value counts as yes. The
// query must close every context it opened.
TEST_F(ImagePaletteTest, IsPaletteDisplayReadsTheRasterCaps) {
  EXPECT_EQ(ImagePalette::IsPaletteDisplay(), 0);
  host::SetDisplay(host::StandardPaletteDisplay());
  EXPECT_NE(ImagePalette::IsPaletteDisplay(), 0);
  EXPECT_EQ(host::OpenContexts(), 0);
}

// The cases follow a pattern. Static entries per end are min(reserved / 2, min(size, 256) / 2):
// size 16 with 20 reserved gives 8, and 600 reserved gives 128, so every entry is static. The
// flags-1 band runs from staticPerEnd up to min(size, 256) - staticPerEnd: size 16 with 4 reserved
// gives entries 2 to 13.
TEST_F(ImagePaletteTest, OddDisplayPaletteSizesMergeWhatFits) {
  struct OddCase {
    int size;
    int reserved;
    int staticPerEnd;
    int firstReserved;
    int endReserved;
  };
  const OddCase cases[] = {
      {256, 20, 10, 10, 246}, {512, 20, 10, 10, 246}, {16, 20, 8, 8, 8},
      {16, 4, 2, 2, 14},      {0, 20, 0, 0, 0},       {256, 600, 128, 128, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << " reserved " << c.reserved);
    host::DisplayModel display;
    display.paletteBased = true;
    display.sizePalette = c.size;
    display.numReserved = c.reserved;
    for (int i = 0; i < c.size; ++i)
      display.systemPalette.push_back({static_cast<std::uint8_t>(i), 7, 7, 0});
    host::SetDisplay(display);
    LogPalette merged;
    // Pre-filled with red 1 and flags 0, so entries the merge leaves alone can be told apart from
    // copied ones.
    for (auto& entry : merged.entries) entry = {1, 2, 3, 0};
    ImagePalette::MergeSystemColors(merged);
    for (int i = 0; i < 256; ++i) {
      SCOPED_TRACE(testing::Message() << "entry " << i);
      const auto& entry = merged.entries[i];
      if (i < c.staticPerEnd) {
        EXPECT_EQ(entry.red, i);
      } else if (i >= 256 - c.staticPerEnd) {
        // The top static entries come from the end of the system palette, at index size - 256 + i:
        // for size 512, entry 250 takes index 506, and for size 16, entry 254 takes index 14.
        EXPECT_EQ(entry.red, static_cast<std::uint8_t>(c.size - 256 + i));
      } else {
        EXPECT_EQ(entry.red, 1);
        EXPECT_EQ(entry.flags, i >= c.firstReserved && i < c.endReserved ? 1 : 0);
      }
    }
  }
}

// A refused creation returns 0 and leaves the handle null. Creating twice in a row leaves one live
// palette, because the second creation releases the first. Free nulls the handle and releases the
// palette.
TEST_F(ImagePaletteTest, RefusedPaletteAndReloading) {
  Bytes triples = fixtures::TestTriples();
  host::FailPaletteCreation(true);
  EXPECT_EQ(palette.CreateFromRgbTriples(triples.data(), 1), 0);
  EXPECT_EQ(palette.handle, nullptr);
  host::FailPaletteCreation(false);
  ASSERT_EQ(palette.CreateFromRgbTriples(triples.data(), 1), 1);
  ASSERT_EQ(palette.CreateFromRgbTriples(triples.data(), 1), 1);
  EXPECT_EQ(host::LivePalettes(), 1);
  palette.Free();
  EXPECT_EQ(palette.handle, nullptr);
  EXPECT_EQ(host::LivePalettes(), 0);
}

}  // namespace
