// support/run_length.h: the run-length code of ".PCX" rows and of the
// row-coded ".PID" pictures. A byte of 0xC0 or more repeats the next byte
// (its low six bits) times; any other byte stands for itself.
#pragma once

#include <cstddef>

// Decodes `count` bytes into `out` from the code at `in`, never reading at
// or past `end`. A run longer than the row still needs is cut at the row's
// end; its value byte is still consumed. On return `in` is just past the
// last code used. False when the code ends before the row is full.
bool DecodeRunLengthRow(const unsigned char*& in, const unsigned char* end, unsigned char* out,
                        std::size_t count);

// The most bytes one code can produce, for rejecting data that cannot
// possibly fill a picture before its memory is taken.
constexpr std::size_t kLongestRun = 63;
