// Bounded fuzz loops over every picture and palette reader, run under the
// sanitizers: whatever the bytes, a reader stays inside the data and the
// pixel memory, and it either gives a whole picture or keeps nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "support/dib_image.h"
#include "support/image_palette.h"
#include "tests/fixtures/picture_files.h"
#include "tests/fuzz/picture_mutator.h"

namespace {

using fuzz::Bytes;
using fuzz::Field;
using Reader = std::function<int(DibImage&, const Bytes&)>;

// Mutate may overwrite each field in these lists, given as an offset and a width in bytes, with an
// edge value; SetField skips any offset past an input that was shortened.
constexpr long kIterations = 60000;

// What a loaded picture must be, read through every row it claims.
void CheckPicture(const DibImage& picture, int loaded) {
  // A failed load must leave no pixel memory, no row table and no live DIB section in the host
  // model, so a reader that gives up halfway cannot leak what it made.
  if (!loaded) {
    ASSERT_EQ(picture.bits, nullptr);
    ASSERT_TRUE(picture.rowOffsets.empty());
    ASSERT_EQ(host::LiveDibSections(), 0);
    return;
  }
  ASSERT_NE(picture.bits, nullptr);
  // For a loaded picture, the byte count is derived from the width, the header's height and the
  // bits per pixel, and it must be nonzero.
  std::size_t size = PictureBytes(picture.width, picture.header.height, picture.bitsPerPixel);
  ASSERT_GT(size, 0u);
  ASSERT_EQ(picture.rowOffsets.size(), static_cast<std::size_t>(picture.height));
  unsigned sum = 0;
  for (std::int32_t y = 0; y < picture.height; ++y) {
    // Each row must end within that count. Reading every byte of every row afterwards lets the
    // sanitizers catch a wrong row offset or row length.
    ASSERT_LE(picture.rowOffsets[static_cast<std::size_t>(y)] + picture.RowBytes(), size);
    const unsigned char* row = picture.Row(y);
    for (std::size_t x = 0; x < picture.RowBytes(); ++x) sum += row[x];
  }
  // Storing the sum in a volatile keeps the compiler from dropping the reads above as unused.
  volatile unsigned keep = sum;  // every pixel byte was read
  (void)keep;
}

void FuzzReader(const char* what, const std::vector<Bytes>& seeds, const std::vector<Field>& fields,
                const Reader& read) {
  // Resetting the host model makes the live-section count that CheckPicture asserts start from
  // zero for this loop.
  host::ResetPlatform();
  std::uint32_t seed = fuzz::Seed();
  fuzz::Mutator mutator(seed);
  long iterations = fuzz::Iterations(kIterations);
  long loads = 0;
  for (long i = 0; i < iterations; ++i) {
    // One input in eight is up to 600 random bytes. The rest are a seed with one to six changes,
    // some aimed at the listed header fields.
    Bytes input = mutator.Below(8) == 0 ? mutator.RandomBytes(600) : mutator.Mutate(seeds[mutator.Below(seeds.size())], fields);
    DibImage picture;
    int loaded = read(picture, input);
    loads += loaded;
    CheckPicture(picture, loaded);
    // An ASSERT failure inside CheckPicture only returns from CheckPicture, so the loop checks
    // here. It records the iteration and the seed that TARVO_FUZZ_SEED needs to replay the input,
    // and stops.
    if (testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << what << ": iteration " << i << " with seed " << seed;
      return;
    }
  }
  // The loop must reach the decoders, not only their first checks.
  EXPECT_GT(loads, iterations / 50) << what << ": too few inputs loaded to exercise the decoder";
  std::printf("%s: %ld inputs, %ld loaded, seed %u\n", what, iterations, loads, seed);
}

// Each adapter passes null and zero for the remaining arguments, so that every loop can share
// FuzzReader.
int Pcx(DibImage& p, const Bytes& b) { return p.CreateFromPcx(b.data(), b.size(), nullptr, 0); }
int Pid(DibImage& p, const Bytes& b) { return p.CreateFromPid(b.data(), b.size(), nullptr, 0); }
int Rid(DibImage& p, const Bytes& b) { return p.CreateFromRid(b.data(), b.size(), nullptr, 0); }
int Bmp(DibImage& p, const Bytes& b) { return p.CreateFromBmp(b.data(), b.size(), nullptr, 0); }
int Packed(DibImage& p, const Bytes& b) { return p.CreateFromPackedBitmap(b.data(), b.size(), nullptr); }

TEST(PictureReadersFuzz, Pcx) {
  std::vector<Bytes> seeds = {fixtures::MakePcx(8, 2, 1, fixtures::TestPixels(8, 2)),
                              fixtures::MakePcx(64, 16, 1, fixtures::TestPixels(64, 16)),
                              fixtures::MakePcx(12, 4, 3, fixtures::TestPixels(36, 4))};
  FuzzReader("pcx", seeds, {{3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {65, 1}, {128, 1}, {129, 1}}, Pcx);
}

TEST(PictureReadersFuzz, PidRowRuns) {
  std::vector<Bytes> seeds = {fixtures::MakePid(8, 2, fixtures::TestPixels(8, 2), false),
                              fixtures::MakePid(64, 16, fixtures::TestPixels(64, 16), false)};
  FuzzReader("pid rows", seeds, {{4, 4}, {8, 4}, {12, 4}, {32, 1}, {33, 1}}, Pid);
}

TEST(PictureReadersFuzz, PidSkipsAndLiterals) {
  std::vector<Bytes> seeds = {fixtures::MakePid(8, 2, fixtures::TestPixels(8, 2), true),
                              fixtures::MakePid(64, 16, fixtures::TestPixels(64, 16), true)};
  FuzzReader("pid skips", seeds, {{4, 4}, {8, 4}, {12, 4}, {32, 1}, {33, 1}}, Pid);
}

TEST(PictureReadersFuzz, Rid) {
  std::vector<Bytes> seeds = {fixtures::MakeRid(8, 2, fixtures::TestPixels(8, 2)),
                              fixtures::MakeRid(16, -8, fixtures::TestPixels(16, 8))};
  // The second seed has a negative height, so mutation starts from both signs of that field.
  FuzzReader("rid", seeds, {{8, 4}, {12, 4}}, Rid);
}

TEST(PictureReadersFuzz, Bmp) {
  std::vector<Bytes> seeds = {fixtures::MakeBmp(8, 2, fixtures::TestPixels(8, 2)),
                              fixtures::MakeBmp(32, 8, fixtures::TestPixels(32, 8))};
  FuzzReader("bmp", seeds, {{10, 4}, {18, 4}, {22, 4}, {28, 2}, {30, 4}}, Bmp);
}

TEST(PictureReadersFuzz, PackedBitmap) {
  std::vector<Bytes> seeds = {fixtures::MakePackedBitmap(8, 2, fixtures::TestPixels(8, 2)),
                              fixtures::MakePackedBitmap(32, 8, fixtures::TestPixels(32, 8))};
  FuzzReader("packed bitmap", seeds, {{0, 4}, {4, 4}, {8, 4}, {14, 2}, {32, 4}}, Packed);
}

// Every palette source, on mutated files and on displays of any palette
// size, including sizes no real display has.
TEST(PaletteSourcesFuzz, AllSources) {
  host::ResetPlatform();
  std::uint32_t seed = fuzz::Seed();
  fuzz::Mutator mutator(seed);
  Bytes triples = fixtures::TestTriples();
  std::vector<Bytes> seeds = {triples, fixtures::MakePcx(8, 2, 1, fixtures::TestPixels(8, 2)),
                              fixtures::MakeBmp(8, 2, fixtures::TestPixels(8, 2))};
  using Source = int (ImagePalette::*)(const unsigned char*, std::size_t, std::uint32_t);
  const Source sources[] = {&ImagePalette::CreateFromPalData, &ImagePalette::CreateFromPcxData,
                            &ImagePalette::CreateFromBmpData, &ImagePalette::CreateFromResourceData};
  long iterations = fuzz::Iterations(kIterations);
  for (long i = 0; i < iterations; ++i) {
    host::DisplayModel display;
    display.paletteBased = mutator.Below(2) == 0;
    // A third of displays get an edge value, which can become negative or huge once cast to int.
    // The rest get a size below 600 and a reserved count below 300.
    display.sizePalette = static_cast<int>(mutator.Below(3) == 0 ? mutator.EdgeValue() : mutator.Below(600));
    display.numReserved = static_cast<int>(mutator.Below(3) == 0 ? mutator.EdgeValue() : mutator.Below(300));
    // Entries are made only for sizes from 1 to 4095, so a display can claim a palette size for
    // which it holds no entries.
    display.systemPalette.assign(display.sizePalette > 0 && display.sizePalette < 4096
                                     ? static_cast<std::size_t>(display.sizePalette)
                                     : 0,
                                 {9, 9, 9, 0});
    host::SetDisplay(display);
    Bytes input = mutator.Mutate(seeds[mutator.Below(seeds.size())], {{0, 4}, {28, 2}, {46, 4}});
    ImagePalette palette;
    int loaded = (palette.*sources[mutator.Below(4)])(input.data(), input.size(), mutator.Next() & 1);
    // Whatever the input and the display, a source must report success exactly when it holds a
    // palette handle.
    ASSERT_EQ(loaded != 0, palette.handle != nullptr) << "iteration " << i << " with seed " << seed;
    palette.Free();
    // After Free, no palette and no device context may remain in the host model, so a leak fails
    // on the iteration that made it.
    ASSERT_EQ(host::LivePalettes(), 0);
    ASSERT_EQ(host::OpenContexts(), 0);
  }
}

}  // namespace
