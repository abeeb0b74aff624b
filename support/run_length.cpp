// support/run_length.cpp: DecodeRunLengthRow.
#include "support/run_length.h"

#include <cstring>

bool DecodeRunLengthRow(const unsigned char*& in, const unsigned char* end, unsigned char* out,
                        std::size_t count) {
  const unsigned char* code = in;
  std::size_t filled = 0;
  while (filled < count) {
    if (code == end) return false;
    unsigned char value = *code++;
    if (value < 0xC0) {
      out[filled++] = value;
      continue;
    }
    if (code == end) return false;
    std::size_t run = value & 0x3F;
    std::size_t fit = run < count - filled ? run : count - filled;
    std::memset(out + filled, *code++, fit);
    filled += fit;
  }
  in = code;
  return true;
}
