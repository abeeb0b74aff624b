// picconv against ImageMagick: both turn the same ".PCX" (one and three
// planes) and 8-bit ".BMP" files into PPM, and the pixels must agree. The
// files are made here and by ImageMagick itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/fixtures/picture_files.h"

namespace {

using fixtures::Bytes;

// The tests run this binary and skip when it is not executable.
const char* const kImageMagick = "/usr/bin/convert";

// A decoded P6 picture, with three bytes per pixel in rgb; a width of 0 means the file could not
// be read.
struct Ppm {
  int width = 0;
  int height = 0;
  Bytes rgb;
};

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A P6 file with a maximum of 255; width 0 when it is anything else.
Ppm ReadPpm(const std::string& path) {
  Bytes bytes = ReadFile(path);
  std::string text(bytes.begin(), bytes.end());
  std::istringstream header(text);
  std::string magic;
  int maximum = 0;
  Ppm ppm;
  header >> magic >> ppm.width >> ppm.height >> maximum;
  if (!header || magic != "P6" || maximum != 255) return {};
  // After the maximum is read, tellg stands on the byte just past its last digit, and that one
  // byte is skipped. For the header "P6\n36 20\n255\n" this is position 12, so the pixels start at
  // 13.
  std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;  // one whitespace byte ends the header
  ppm.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  return ppm;
}

// Merges stderr into stdout so that tool messages reach the test log, and returns system()'s
// status, which is 0 on success.
int Shell(const std::string& command) { return std::system((command + " 2>&1").c_str()); }

class PicconvAgreementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (access(kImageMagick, X_OK) != 0) GTEST_SKIP() << kImageMagick << " is not installed";
    // The process id keeps parallel runs of the test binary out of each other's folder.
    folder = testing::TempDir() + "picconv_agreement_" + std::to_string(getpid()) + "/";
    ASSERT_EQ(Shell("mkdir -p " + folder), 0);
  }
  void TearDown() override {
    // folder stays empty when SetUp skipped before setting it, so nothing is removed in that case.
    if (!folder.empty()) Shell("rm -rf " + folder);
  }

  // Converts `file` with both programs and compares the pixels.
  void ExpectAgreement(const std::string& file, bool withOwnPalette) {
    SCOPED_TRACE(file);
    std::string ours = folder + file + ".picconv.ppm";
    std::string theirs = folder + file + ".imagemagick.ppm";
    // With its own palette, the input file is passed a second time, before the output name.
    std::string palette = withOwnPalette ? " " + folder + file : "";
    ASSERT_EQ(Shell(std::string(TARVO_PICCONV) + " " + folder + file + palette + " " + ours), 0);
    ASSERT_EQ(Shell(std::string(kImageMagick) + " " + folder + file + " " + theirs), 0);
    Ppm a = ReadPpm(ours);
    Ppm b = ReadPpm(theirs);
    ASSERT_GT(a.width, 0) << "picconv wrote no PPM";
    ASSERT_GT(b.width, 0) << "ImageMagick wrote no PPM";
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    ASSERT_EQ(a.rgb.size(), b.rgb.size());
    // FAIL returns from the function, so only the first differing byte is reported. Byte i belongs
    // to pixel i / 3, at x = pixel % width and y = pixel / width. In a 36-wide picture, byte 111
    // is pixel 37, at x 1, y 1.
    for (std::size_t i = 0; i < a.rgb.size(); ++i) {
      if (a.rgb[i] != b.rgb[i]) {
        std::size_t pixel = i / 3;
        FAIL() << "first difference at x " << pixel % static_cast<std::size_t>(a.width) << ", y "
               << pixel / static_cast<std::size_t>(a.width) << ": picconv " << int{a.rgb[i]} << ", ImageMagick "
               << int{b.rgb[i]};
      }
    }
  }

  std::string folder;
};

TEST_F(PicconvAgreementTest, FilesMadeHere) {
  // One set of 320 x 240 indices feeds both the one-plane PCX and the BMP. The three-plane PCX
  // gets 64 * 3 bytes per row, one red, green and blue per pixel, and no palette argument.
  Bytes indices = fixtures::TestPixels(320, 240, 11);
  WriteFile(folder + "one.pcx", fixtures::MakePcx(320, 240, 1, indices));
  WriteFile(folder + "three.pcx", fixtures::MakePcx(64, 30, 3, fixtures::TestPixels(64 * 3, 30, 12)));
  WriteFile(folder + "indexed.bmp", fixtures::MakeBmp(320, 240, indices));
  ExpectAgreement("one.pcx", true);
  ExpectAgreement("three.pcx", false);
  ExpectAgreement("indexed.bmp", true);
}

TEST_F(PicconvAgreementTest, FilesMadeByImageMagick) {
  // A picture of at most 256 colours, so that its palette files hold them all.
  Ppm source;
  source.width = 36;
  source.height = 20;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      source.rgb.insert(source.rgb.end(), {static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 12),
                                           static_cast<unsigned char>((x / 6 + y / 5) * 40)});
    }
  }
  // The header must match the source's 36 x 20 size and declare the maximum of 255 that ReadPpm
  // accepts.
  std::string header = "P6\n36 20\n255\n";
  Bytes ppm(header.begin(), header.end());
  ppm.insert(ppm.end(), source.rgb.begin(), source.rgb.end());
  WriteFile(folder + "source.ppm", ppm);
  std::string in = folder + "source.ppm ";
  // ImageMagick writes the same picture three ways: a paletted PCX, a true-colour PCX and an
  // uncompressed BMP3 of up to 256 colours.
  ASSERT_EQ(Shell(std::string(kImageMagick) + " " + in + "-type Palette " + folder + "im-one.pcx"), 0);
  ASSERT_EQ(Shell(std::string(kImageMagick) + " " + in + "-type TrueColor " + folder + "im-three.pcx"), 0);
  ASSERT_EQ(Shell(std::string(kImageMagick) + " " + in + "-type Palette -compress None -colors 256 BMP3:" + folder +
                "im-indexed.bmp"),
            0);
  ExpectAgreement("im-one.pcx", true);
  ExpectAgreement("im-three.pcx", false);
  ExpectAgreement("im-indexed.bmp", true);
}

}  // namespace
