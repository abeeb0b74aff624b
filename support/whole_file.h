// support/whole_file.h: the picture and palette files are read whole and
// decoded from memory, so that every read can be checked against the data.
#pragma once

#include <vector>

#include "platform/files.h"

// Reads the file and hands its bytes to `decode(data, size)`. 0 when the
// file cannot be read or is empty.
template <class Decode>
int DecodeWholeFile(const char* name, Decode&& decode) {
  std::vector<unsigned char> bytes;
  if (!platform::ReadWholeFile(name, bytes) || bytes.empty()) return 0;
  return decode(bytes.data(), bytes.size());
}
