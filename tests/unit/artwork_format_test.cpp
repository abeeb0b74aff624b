// Checks the checked-in artwork files against what the Launcher's readers
// and the system expect of them: the backdrop bitmap and its palette, the
// welcome sound, the two link cursors and the icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The artwork lives in the source tree, three levels above this file.
std::filesystem::path ArtworkFolder() {
  // __FILE__ is this source's path as the build gave it; three parent_path steps go from the file
  // to unit, to tests, then to the folder above, under which resources/artwork is looked for.
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
         "resources" / "artwork";
}

// EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void. A missing file is reported and an empty vector comes back, which the callers' size checks
// or at() then stop on.
Bytes ReadArtwork(const std::string& name) {
  const std::filesystem::path path = ArtworkFolder() / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// These readers are little-endian, as BMP, WAV, cursor and icon fields are stored. U16 takes the
// low byte first and U32 joins two U16s, so bytes 36 00 01 00 read as 0x00010036. at() throws on
// any read past the end, which fails the test.
std::uint32_t U16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
// The signed readers reinterpret the unsigned value as two's complement, so a stored 0xFFFF reads
// from I16 as -1. Bitmap heights and PCM samples need the sign.
std::int32_t I32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::int16_t I16(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(U16(b, at)); }
// Returns the four bytes starting at at, as used for RIFF chunk ids such as "RIFF", "WAVE" and
// "data".
std::string Tag(const Bytes& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

struct Rgb {
  int r, g, b;
};

// The twenty colours a 256-colour display keeps for itself.
const struct {
  // This is the palette index the colour must sit at: ten entries at 0-9 and ten at 246-255, hence
  // StaticColoursSitAtBothEnds.
  int index;
  Rgb colour;
} kStaticColours[] = {
    {0, {0, 0, 0}},         {1, {128, 0, 0}},       {2, {0, 128, 0}},       {3, {128, 128, 0}},
    {4, {0, 0, 128}},       {5, {128, 0, 128}},     {6, {0, 128, 128}},     {7, {192, 192, 192}},
    {8, {192, 220, 192}},   {9, {166, 202, 240}},   {246, {255, 251, 240}}, {247, {160, 160, 164}},
    {248, {128, 128, 128}}, {249, {255, 0, 0}},     {250, {0, 255, 0}},     {251, {255, 255, 0}},
    {252, {0, 0, 255}},     {253, {255, 0, 255}},   {254, {0, 255, 255}},   {255, {255, 255, 255}},
};

// These are the standard BMP sizes: a 14-byte file header, a 40-byte info header and 256 four-byte
// colour entries, so pixels start at 14 + 40 + 1024 = 1078.
constexpr std::size_t kFileHeader = 14, kInfoHeader = 40, kColourTable = 1024;
// At one byte per pixel the 320-byte rows need no padding to a multiple of four, so the pixel
// block is exactly 320 * 240 = 76800 bytes.
constexpr int kWidth = 320, kHeight = 240;

// Each test gets a fresh fixture, so both files are read again for every test in the suite.
class BackdropTest : public ::testing::Test {
 protected:
  Bytes bitmap = ReadArtwork("tarvo.bmp");
  Bytes palette = ReadArtwork("tarvo.pal");

  // Colour table entries are stored as blue, green, red, reserved, and entry i starts at 54 + 4 *
  // i. So entry 1 is read from bytes 60 (red), 59 (green) and 58 (blue).
  Rgb TableEntry(int i) const {
    const std::size_t at = kFileHeader + kInfoHeader + 4 * i;
    return {bitmap.at(at + 2), bitmap.at(at + 1), bitmap.at(at)};
  }
  // The palette file is plain red, green, blue triples with no header, so entry i sits at 3 * i.
  Rgb PaletteEntry(int i) const { return {palette.at(3 * i), palette.at(3 * i + 1), palette.at(3 * i + 2)}; }
};

TEST_F(BackdropTest, IsAnUncompressedBottomUp8BitPictureOf320By240) {
  ASSERT_GE(bitmap.size(), kFileHeader + kInfoHeader);
  EXPECT_EQ(bitmap[0], 'B');
  EXPECT_EQ(bitmap[1], 'M');
  // Offsets count from the file's start. The info header begins at 14, so width is at 18, height
  // at 22, planes at 26, bit count at 28 and compression at 30.
  EXPECT_EQ(U32(bitmap, 14), 40u) << "info header size";
  EXPECT_EQ(I32(bitmap, 18), kWidth);
  EXPECT_EQ(I32(bitmap, 22), kHeight) << "a positive height stores the rows bottom-up";
  EXPECT_EQ(U16(bitmap, 26), 1u) << "planes";
  EXPECT_EQ(U16(bitmap, 28), 8u) << "bits per pixel";
  EXPECT_EQ(U32(bitmap, 30), 0u) << "compression";
}

// The resource reader takes the pixels to start behind a full table of 256
// colours whatever the header says, so the table must be exactly that long.
TEST_F(BackdropTest, PixelsFollowAFullColourTable) {
  // The colours-used field is at 46 (info header offset 32). 0 means the full 2^8 entries, so only
  // 0 and 256 give a 1024-byte table.
  const std::uint32_t coloursUsed = U32(bitmap, 46);
  EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 256) << "colours used: " << coloursUsed;
  EXPECT_EQ(U32(bitmap, 10), kFileHeader + kInfoHeader + kColourTable) << "pixel data offset";
  // With no padding and nothing after the pixels the file is 14 + 40 + 1024 + 76800 = 77878 bytes,
  // and the size field at 2 must agree.
  EXPECT_EQ(bitmap.size(), kFileHeader + kInfoHeader + kColourTable + kWidth * kHeight);
  EXPECT_EQ(U32(bitmap, 2), bitmap.size()) << "file size field";
}

// 768 bytes is 256 entries of 3 colour bytes each.
TEST_F(BackdropTest, PaletteFileHolds256Triples) { EXPECT_EQ(palette.size(), 768u); }

TEST_F(BackdropTest, ColourTableEqualsThePalette) {
  // The ASSERT stops the test before PaletteEntry's at() could throw on a short palette.
  ASSERT_EQ(palette.size(), 768u);
  for (int i = 0; i < 256; ++i) {
    const Rgb t = TableEntry(i), p = PaletteEntry(i);
    EXPECT_TRUE(t.r == p.r && t.g == p.g && t.b == p.b)
        << "entry " << i << ": table " << t.r << "," << t.g << "," << t.b << " palette " << p.r << ","
        << p.g << "," << p.b;
    // The fourth byte of each table entry is reserved and must be zero.
    EXPECT_EQ(bitmap.at(kFileHeader + kInfoHeader + 4 * i + 3), 0) << "reserved byte of entry " << i;
  }
}

TEST_F(BackdropTest, StaticColoursSitAtBothEnds) {
  ASSERT_EQ(palette.size(), 768u);
  for (const auto& expected : kStaticColours) {
    const Rgb got = PaletteEntry(expected.index);
    EXPECT_TRUE(got.r == expected.colour.r && got.g == expected.colour.g && got.b == expected.colour.b)
        << "entry " << expected.index << ": got " << got.r << "," << got.g << "," << got.b;
  }
}

// Indices 246-255 can be changed by a palette display; the picture must not
// rely on them. A picture that uses only a handful of colours is a broken
// generator, not artwork.
TEST_F(BackdropTest, PixelsUseManyColoursBelowTheHighStaticEntries) {
  // Pixel bytes begin at 1078. The ASSERT makes the loop cover exactly 76800 indices.
  const std::size_t start = kFileHeader + kInfoHeader + kColourTable;
  ASSERT_EQ(bitmap.size(), start + kWidth * kHeight);
  std::set<int> used;
  for (std::size_t i = start; i < bitmap.size(); ++i) {
    // An ASSERT ends the test at the first index above 245, so one bad region is reported once
    // rather than once per pixel.
    ASSERT_LE(bitmap[i], 245) << "pixel " << (i - start);
    used.insert(bitmap[i]);
  }
  // At least 128 of the 246 allowed indices must occur.
  EXPECT_GE(used.size(), 128u) << "distinct indices used";
}

// Fields stay zero when their chunk is missing or cut short. A dataAt of 0 then means no data
// chunk was found, since a real one cannot start before offset 20.
struct WaveFormat {
  std::uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, bits = 0;
  std::size_t dataAt = 0, dataSize = 0;
};

// Walks the RIFF chunks; a chunk running past the end stops the walk.
WaveFormat ParseWave(const Bytes& wave) {
  WaveFormat w;
  // Chunks start after the 12-byte RIFF header: the tag, the RIFF size and the "WAVE" form type.
  std::size_t at = 12;
  while (at + 8 <= wave.size()) {
    const std::string id = Tag(wave, at);
    const std::size_t size = U32(wave, at + 4);
    // A declared size past the end stops the walk, leaving this chunk's fields and those of any
    // later chunk unset.
    if (at + 8 + size > wave.size()) break;
    // A fmt chunk shorter than 16 bytes lacks the PCM fields and is passed over like an unknown
    // chunk.
    if (id == "fmt " && size >= 16) {
      w.format = U16(wave, at + 8);
      w.channels = U16(wave, at + 10);
      w.rate = U32(wave, at + 12);
      w.byteRate = U32(wave, at + 16);
      w.blockAlign = U16(wave, at + 20);
      w.bits = U16(wave, at + 22);
    } else if (id == "data") {
      w.dataAt = at + 8;
      w.dataSize = size;
    }
    // Chunks are padded to even length: a 7-byte chunk at 36 puts the next header at 36 + 8 + 7 +
    // 1 = 52.
    at += 8 + size + (size & 1);
  }
  return w;
}

class WelcomeSoundTest : public ::testing::Test {
 protected:
  Bytes wave = ReadArtwork("tarvo.wav");
  // This member is declared after wave and members initialise in declaration order, so it parses
  // the bytes just read.
  WaveFormat format = ParseWave(wave);

  // A 16-bit stereo frame is 4 bytes, left sample then right, so frame 10's right channel is at
  // dataAt + 42.
  int Sample(std::size_t frame, int channel) const { return I16(wave, format.dataAt + frame * 4 + channel * 2); }
  std::size_t Frames() const { return format.dataSize / 4; }
};

TEST_F(WelcomeSoundTest, IsStereo16BitPcmAt22050) {
  ASSERT_GE(wave.size(), 12u);
  EXPECT_EQ(Tag(wave, 0), "RIFF");
  EXPECT_EQ(Tag(wave, 8), "WAVE");
  // The RIFF size counts everything after its own eight header bytes.
  EXPECT_EQ(U32(wave, 4), wave.size() - 8) << "RIFF size";
  EXPECT_EQ(format.format, 1u) << "PCM";
  EXPECT_EQ(format.channels, 2u);
  EXPECT_EQ(format.rate, 22050u);
  EXPECT_EQ(format.bits, 16u);
  EXPECT_EQ(format.blockAlign, 4u);
  // The byte rate is rate * block align = 22050 * 4 = 88200.
  EXPECT_EQ(format.byteRate, 22050u * 4);
}

TEST_F(WelcomeSoundTest, LastsAboutSixSeconds) {
  ASSERT_NE(format.dataAt, 0u) << "no data chunk";
  // At 88200 bytes per second, the bounds allow data chunks of 485100 to 538020 bytes.
  const double seconds = static_cast<double>(format.dataSize) / (22050.0 * 4);
  EXPECT_GE(seconds, 5.5);
  EXPECT_LE(seconds, 6.1);
  EXPECT_EQ(format.dataSize % 4, 0u) << "whole frames only";
}

// Loud enough to hear, never clipped, and it starts and ends in silence so
// that neither end clicks.
TEST_F(WelcomeSoundTest, IsAudibleUnclippedAndFadesInAndOut) {
  // More than 100 frames keeps the first and last frames read below apart and inside the data.
  ASSERT_GT(Frames(), 100u);
  int peak = 0;
  for (std::size_t f = 0; f < Frames(); ++f)
    for (int c = 0; c < 2; ++c) peak = std::max(peak, std::abs(Sample(f, c)));
  // A peak over 8000 is clearly audible, and staying below 32000 leaves headroom under the 16-bit
  // limit of 32767.
  EXPECT_GT(peak, 8000);
  EXPECT_LT(peak, 32000);
  for (int c = 0; c < 2; ++c) {
    // 64 is near silence out of 32768; a larger value at either end would start or stop with a
    // click.
    EXPECT_LT(std::abs(Sample(0, c)), 64) << "first frame, channel " << c;
    EXPECT_LT(std::abs(Sample(Frames() - 1, c)), 64) << "last frame, channel " << c;
  }
}

TEST_F(WelcomeSoundTest, ChannelsDiffer) {
  std::size_t differing = 0;
  // Each bool adds as 0 or 1, counting the frames whose left and right samples differ.
  for (std::size_t f = 0; f < Frames(); ++f) differing += Sample(f, 0) != Sample(f, 1);
  EXPECT_GT(differing, Frames() / 2) << "the sound should be stereo, not two copies of one channel";
}

// One image of a cursor or an icon file: its header and 1-bit masks.
struct MaskedImage {
  // storedHeight is the header's height, which in icon and cursor images covers the colour image
  // and the mask together, so it is twice the visible height.
  int width = 0, storedHeight = 0, bits = 0;
  std::size_t colours = 0, andAt = 0, xorAt = 0;
  const Bytes* file = nullptr;

  // Mask rows are padded to four bytes: a 32-pixel row takes (32 + 31) / 32 * 4 = 4 bytes and a
  // 48-pixel row takes 8. Pixels pack from the high bit, so x = 5 tests 0x80 >> 5 = 0x04 of its
  // byte. The row index comes from width, so y = 4 in a 32-pixel image reads stored row 27.
  bool Bit(std::size_t maskAt, int x, int y) const {
    const int rowBytes = (width + 31) / 32 * 4;
    const int row = width - 1 - y;  // rows are stored bottom-up
    return file->at(maskAt + row * rowBytes + x / 8) & (0x80 >> (x % 8));
  }
  // A clear AND bit shows the XOR colour; a set one leaves the screen behind visible.
  bool Opaque(int x, int y) const { return !Bit(andAt, x, y); }
  // For the 1-bit images tested, a set XOR bit picks colour 1, which the cursor test requires to
  // be white.
  bool White(int x, int y) const { return Bit(xorAt, x, y); }
};

// at is the offset of the image's info header inside file. The result keeps a pointer to file, so
// file must outlive it.
MaskedImage ParseImage(const Bytes& file, std::size_t at) {
  MaskedImage m;
  m.file = &file;
  m.width = I32(file, at + 4);
  m.storedHeight = I32(file, at + 8);
  m.bits = U16(file, at + 14);
  // Images of 8 bits or fewer carry a table of colours-used entries, or 2^bits entries when that
  // field is 0; deeper images have no table.
  m.colours = m.bits <= 8 ? (U32(file, at + 32) ? U32(file, at + 32) : 1u << m.bits) : 0;
  const std::size_t colourRow = (m.width * m.bits + 31) / 32 * 4;
  // The XOR rows follow the header (whose size is its first field) and the colour table; for a 32
  // x 32 1-bit cursor that is at + 40 + 8.
  m.xorAt = at + U32(file, at) + 4 * m.colours;
  // The AND mask follows one colour row per pixel of width, which is 4 * 32 = 128 bytes for that
  // cursor.
  m.andAt = m.xorAt + colourRow * m.width;
  return m;
}

struct CursorCase {
  const char* file;
};

// This lets gtest print the file name, instead of raw bytes, when a parameterised case fails.
void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.file; }

class LinkCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(LinkCursorTest, IsATwoColour32By32CursorWithItsHotSpotOnTheFingertip) {
  const Bytes cur = ReadArtwork(GetParam().file);
  // 22 bytes cover the 6-byte directory header and its one 16-byte entry; 40 more hold at least
  // the image's info header.
  ASSERT_GE(cur.size(), 22u + 40u);
  // The directory header holds reserved 0, the type at 2 and the count at 4. The entry follows at
  // 6 with width, height, hot spot, the byte count at 14 and the image offset at 18.
  EXPECT_EQ(U16(cur, 0), 0u);
  EXPECT_EQ(U16(cur, 2), 2u) << "resource type: cursor";
  ASSERT_EQ(U16(cur, 4), 1u) << "image count";
  EXPECT_EQ(cur[6], 32) << "width";
  EXPECT_EQ(cur[7], 32) << "height";
  // In a cursor entry, the fields that hold planes and bit count in an icon hold the hot spot.
  EXPECT_EQ(U16(cur, 10), 5u) << "hot spot x";
  EXPECT_EQ(U16(cur, 12), 4u) << "hot spot y";
  const std::size_t at = U32(cur, 18);
  ASSERT_EQ(at + U32(cur, 14), cur.size()) << "image bounds";
  const MaskedImage image = ParseImage(cur, at);
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.storedHeight, 64) << "colour and mask halves";
  EXPECT_EQ(image.bits, 1);
  ASSERT_EQ(image.colours, 2u);
  // The two-entry colour table sits right after the 40-byte header, four bytes per entry.
  EXPECT_EQ(U32(cur, at + 40), 0x000000u) << "colour 0 black";
  EXPECT_EQ(U32(cur, at + 44), 0xFFFFFFu) << "colour 1 white";
  // The 128-byte AND mask must end the file.
  ASSERT_EQ(image.andAt + 128, cur.size());
  // (5, 4) is the hot spot checked above, with y counted from the top.
  EXPECT_TRUE(image.Opaque(5, 4)) << "the hot spot must lie on the hand";
  EXPECT_FALSE(image.Opaque(5, 3)) << "nothing of the hand above the fingertip";
  // A transparent pixel with a set XOR bit inverts the screen behind it; none may appear.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      EXPECT_FALSE(!image.Opaque(x, y) && image.White(x, y)) << "inverted pixel at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Links, LinkCursorTest,
                         ::testing::Values(CursorCase{"webhand.cur"}, CursorCase{"webclick.cur"}),
                         [](const ::testing::TestParamInfo<CursorCase>& info) {
                           // The part before the first dot names each instance, such as "webhand".
                           return std::string(info.param.file).substr(0, std::string(info.param.file).find('.'));
                         });

// The pressed cursor is the same hand with rays added around the fingertip.
TEST(LinkCursorPairTest, PressedHandIsTheHandWithRaysAroundTheFingertip) {
  const Bytes hand = ReadArtwork("webhand.cur"), click = ReadArtwork("webclick.cur");
  ASSERT_EQ(hand.size(), click.size());
  const MaskedImage h = ParseImage(hand, U32(hand, 18)), c = ParseImage(click, U32(click, 18));
  int rays = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Every hand pixel must be drawn in the pressed cursor with the same colour. Pixels drawn
      // only in the pressed cursor count as rays.
      if (h.Opaque(x, y)) {
        EXPECT_TRUE(c.Opaque(x, y) && c.White(x, y) == h.White(x, y)) << "hand pixel " << x << "," << y;
      } else if (c.Opaque(x, y)) {
        ++rays;
        // This is the Manhattan distance from the hot spot (5, 4): (13, 4) is 8 and passes, while
        // (10, 9) is 10 and fails.
        EXPECT_LE(std::abs(x - 5) + std::abs(y - 4), 8) << "ray pixel far from the fingertip at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(rays, 0) << "the pressed cursor shows no rays";
}

TEST(ProgramIconTest, HoldsTheSizesTheSystemAsksFor) {
  const Bytes ico = ReadArtwork("icon.ico");
  ASSERT_GE(ico.size(), 6u);
  // Type 1 marks an icon directory. Each 16-byte entry starts at 6 + 16 * i, with the bit count at
  // +6, the byte count at +8 and the offset at +12.
  EXPECT_EQ(U16(ico, 2), 1u) << "resource type: icon";
  const std::size_t count = U16(ico, 4);
  std::set<int> sizes;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = 6 + 16 * i;
    // A width byte of 0 stands for 256, which one byte cannot hold.
    const int size = ico.at(entry) ? ico.at(entry) : 256;
    const std::size_t bytes = U32(ico, entry + 8), at = U32(ico, entry + 12);
    // This is an ASSERT because ParseImage reads inside this range.
    ASSERT_LE(at + bytes, ico.size()) << "image " << i << " runs past the end";
    const MaskedImage image = ParseImage(ico, at);
    EXPECT_EQ(image.width, size) << "image " << i;
    EXPECT_EQ(image.storedHeight, 2 * size) << "image " << i;
    EXPECT_EQ(image.bits, static_cast<int>(U16(ico, entry + 6))) << "image " << i;
    // The image must end right after its AND mask; a 48-pixel image has 8-byte mask rows, so the
    // mask is 8 * 48 = 384 bytes.
    EXPECT_EQ(image.andAt + (size + 31) / 32 * 4 * size, at + bytes) << "image " << i << " size";
    sizes.insert(size);
  }
  // 16, 32 and 48 must each be present; other sizes may also appear.
  for (int wanted : {16, 32, 48}) EXPECT_TRUE(sizes.count(wanted)) << "no " << wanted << " x " << wanted << " image";
}

}  // namespace
