// support/run_length.cpp: DecodeRunLengthRow.
#include "support/run_length.h"

#include "support/short_copy.h"

bool DecodeRunLengthRow(const unsigned char*& in, const unsigned char* end, unsigned char* out,
                        std::size_t count) {
  const unsigned char* code = in;
  unsigned char* write = out;
  unsigned char* rowEnd = out + count;
  while (write != rowEnd) {
    if (code == end) return false;
    unsigned char value = *code++;
    if (value < 0xC0) {
      *write++ = value;
      continue;
    }
    if (code == end) return false;
    std::size_t run = value & 0x3Fu;
    std::size_t room = static_cast<std::size_t>(rowEnd - write);
    std::size_t fit = run < room ? run : room;
    FillShort(write, *code++, fit);
    write += fit;
  }
  in = code;
  return true;
}
