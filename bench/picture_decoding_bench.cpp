// Decoding each picture format from memory into a picture, beside a plain
// memcpy of the same number of output bytes in the same run, so that the
// decoders can be judged against the cheapest way to fill that memory.
// Each decode includes making the picture's section and freeing it.
#include <benchmark/benchmark.h>

#include <cstring>

#include "support/dib_image.h"
#include "tests/fixtures/picture_files.h"

namespace {

using fixtures::Bytes;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

using Decoder = int (*)(DibImage&, const Bytes&);

int Pcx(DibImage& p, const Bytes& b) { return p.CreateFromPcx(b.data(), b.size(), nullptr, 0); }
int Pid(DibImage& p, const Bytes& b) { return p.CreateFromPid(b.data(), b.size(), nullptr, 0); }
int Rid(DibImage& p, const Bytes& b) { return p.CreateFromRid(b.data(), b.size(), nullptr, 0); }
int Bmp(DibImage& p, const Bytes& b) { return p.CreateFromBmp(b.data(), b.size(), nullptr, 0); }
int Packed(DibImage& p, const Bytes& b) { return p.CreateFromPackedBitmap(b.data(), b.size(), nullptr); }

void Decode(benchmark::State& state, Decoder decode, Bytes file, std::size_t outputBytes) {
  for (auto _ : state) {
    DibImage picture;
    if (!decode(picture, file)) {
      state.SkipWithError("the file did not load");
      break;
    }
    benchmark::DoNotOptimize(picture.bits);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(outputBytes));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

void Memcpy(benchmark::State& state) {
  std::size_t size = static_cast<std::size_t>(state.range(0));
  Bytes from(size, 0x5A);
  Bytes to(size);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), size);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

// Noisy pixels (runs of every length, many single pixels, values that need
// run codes) and smooth ones (long runs, as in flat artwork).
const Bytes kIndices = fixtures::TestPixels(kWidth, kHeight);
const Bytes kSmooth = [] {
  Bytes pixels(std::size_t{kWidth} * kHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i / kWidth / 8 * 16 + i % kWidth / 40);
  return pixels;
}();
const Bytes kColors = fixtures::TestPixels(kWidth * 3, kHeight, 2);
constexpr std::size_t kIndexedBytes = std::size_t{kWidth} * kHeight;
constexpr std::size_t kColorBytes = kIndexedBytes * 3;

}  // namespace

BENCHMARK_CAPTURE(Decode, pcx_one_plane, Pcx, fixtures::MakePcx(kWidth, kHeight, 1, kIndices), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, pcx_one_plane_smooth, Pcx, fixtures::MakePcx(kWidth, kHeight, 1, kSmooth), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, pcx_three_planes, Pcx, fixtures::MakePcx(kWidth, kHeight, 3, kColors), kColorBytes);
BENCHMARK_CAPTURE(Decode, pid_row_runs, Pid, fixtures::MakePid(kWidth, kHeight, kIndices, false), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, pid_row_runs_smooth, Pid, fixtures::MakePid(kWidth, kHeight, kSmooth, false), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, pid_skips_literals, Pid, fixtures::MakePid(kWidth, kHeight, kIndices, true), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, rid, Rid, fixtures::MakeRid(kWidth, kHeight, kIndices), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, bmp, Bmp, fixtures::MakeBmp(kWidth, kHeight, kIndices), kIndexedBytes);
BENCHMARK_CAPTURE(Decode, packed_bitmap, Packed, fixtures::MakePackedBitmap(kWidth, kHeight, kIndices), kIndexedBytes);
BENCHMARK(Memcpy)->Arg(kIndexedBytes)->Arg(kColorBytes);

BENCHMARK_MAIN();
