// bench/pictures/make_bench_pictures.cpp: make_bench_pictures FOLDER. Writes
// the large pictures that scripts/bench.sh converts with picconv and with
// SDL2_image: a smooth natural picture and a flat artwork picture, 4000 by
// 3000 pixels of 8-bit palette indices, each as ".PCX" and as ".BMP".
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fixtures/picture_files.h"

namespace {

using fixtures::Bytes;

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Slow hills of colour with a little grain, as in a photograph reduced to
// 256 colours: neighbours differ by a step or two, runs are short.
Bytes SmoothNatural() {
  Bytes pixels(std::size_t{kWidth} * kHeight);
  std::uint32_t grain = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double hills = 100 + 60 * std::sin(x / 310.0) * std::cos(y / 270.0) + 40 * std::sin((x + 2 * y) / 530.0);
      grain = grain * 1103515245u + 12345u;
      int value = static_cast<int>(hills) + static_cast<int>((grain >> 16) % 3) - 1;
      pixels[std::size_t(y) * kWidth + std::size_t(x)] = static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
    }
  }
  return pixels;
}

// Large areas of one colour with sharp edges, as in drawn artwork.
Bytes FlatArtwork() {
  Bytes pixels(std::size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      int dx = x - kWidth / 2;
      int dy = y - kHeight / 2;
      int value = (x / 500 + y / 375) % 6 * 40;
      if (dx * dx + dy * dy < 900 * 900) value = 250;
      if (y > kHeight - 400) value = 12;
      pixels[std::size_t(y) * kWidth + std::size_t(x)] = static_cast<unsigned char>(value);
    }
  }
  return pixels;
}

// An earthy ramp of 256 colours.
Bytes Colours() {
  Bytes triples(768);
  for (int i = 0; i < 256; ++i) {
    triples[std::size_t(3 * i)] = static_cast<unsigned char>(i);
    triples[std::size_t(3 * i + 1)] = static_cast<unsigned char>(i * 3 / 4 + 20);
    triples[std::size_t(3 * i + 2)] = static_cast<unsigned char>(255 - i / 2);
  }
  return triples;
}

bool Write(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_bench_pictures FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  const Bytes colours = Colours();
  struct Picture {
    const char* name;
    Bytes pixels;
  } pictures[] = {{"smooth", SmoothNatural()}, {"flat", FlatArtwork()}};
  for (const Picture& picture : pictures) {
    if (!Write(folder + "/" + picture.name + ".PCX", fixtures::MakePcx(kWidth, kHeight, 1, picture.pixels, colours)) ||
        !Write(folder + "/" + picture.name + ".BMP", fixtures::MakeBmp(kWidth, kHeight, picture.pixels, colours))) {
      std::fprintf(stderr, "make_bench_pictures: cannot write into %s\n", folder.c_str());
      return 1;
    }
  }
  return 0;
}
