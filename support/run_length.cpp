// support/run_length.cpp: DecodeRunLengthRow.
#include "support/run_length.h"

#include "support/short_copy.h"

namespace {

// Decodes codes while the row has room for the longest run's worth of
// filling and the data holds enough codes that none of them needs a check:
// one code reads at most two bytes and writes at most 63, so `steps` codes
// are safe when every one of them still finds 64 bytes of room. Runs are
// filled in fixed 64-byte steps (the codes that follow write over the
// excess), which spares a loop whose length changes with every code.
void DecodeUncheckedCodes(const unsigned char*& code, const unsigned char* end, unsigned char*& write,
                          unsigned char* rowEnd) {
  for (;;) {
    std::size_t room = static_cast<std::size_t>(rowEnd - write);
    std::size_t steps = room / (kLongestRun + 1);
    std::size_t codePairs = static_cast<std::size_t>(end - code) / 2;
    if (codePairs < steps) steps = codePairs;
    if (steps == 0) return;
    for (; steps != 0; --steps) {
      unsigned char value = *code++;
      if (value < 0xC0) {
        *write++ = value;
        continue;
      }
      FillLongestRun(write, *code++);
      write += value & 0x3Fu;
    }
  }
}

}  // namespace

bool DecodeRunLengthRow(const unsigned char*& in, const unsigned char* end, unsigned char* out,
                        std::size_t count) {
  const unsigned char* code = in;
  unsigned char* write = out;
  unsigned char* rowEnd = out + count;
  DecodeUncheckedCodes(code, end, write, rowEnd);
  // The row's last bytes, code by code with every check.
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
