// support/coded_pixels.h: the run-length coded pixels of a ".PCX" or ".PID"
// picture, either all in memory or read from the file a window at a time,
// so that decoding a file holds a bounded buffer beside the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {
class FileReader;
}

class CodeWindow {
 public:
  // Code already in memory: the window is all of it and never moves.
  CodeWindow(const unsigned char* data, std::size_t size);
  // The code of `file` from `offset` to its end, read as it is used.
  CodeWindow(platform::FileReader& file, std::uint64_t offset);

  // Bytes of code in all, read yet or not.
  std::uint64_t TotalBytes() const { return total; }

  // Keeps the bytes from `next` on and reads more behind them, widening the
  // window when they fill it already. False when no more code is there or
  // no memory can be had for it.
  bool ReadMore();

  const unsigned char* next = nullptr;  // the first byte not used yet
  const unsigned char* end = nullptr;   // just past the bytes in the window

 private:
  platform::FileReader* file = nullptr;
  std::uint64_t total = 0;
  std::uint64_t fileOffset = 0;  // where in the file `end` lies
  std::unique_ptr<unsigned char[]> buffer;
  std::size_t capacity = 0;
};

// Decodes `rows` rows, each by `decodeRow(y, in, end)`, which advances `in`
// past the code it used and is false when the code ends before the row is
// complete. A row cut off by the window's end is decoded again once more
// code is read. False when the code runs out.
template <class DecodeRow>
bool DecodeRowsThroughWindow(CodeWindow& codes, std::int32_t rows, DecodeRow&& decodeRow) {
  for (std::int32_t y = 0; y < rows; ++y) {
    for (;;) {
      const unsigned char* in = codes.next;
      if (decodeRow(y, in, codes.end)) {
        codes.next = in;
        break;
      }
      if (!codes.ReadMore()) return false;
    }
  }
  return true;
}
