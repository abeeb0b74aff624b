// support/file_extension.cpp: HasExtension.
#include "support/file_extension.h"

#include <cstring>

#include "support/ascii_case.h"

bool HasExtension(const char* name, const char* extension) {
  if (name == nullptr || extension == nullptr) return false;
  // The last dot counts, so "a.b.pcx" is tested as ".pcx"; a dot inside a directory name counts
  // too.
  const char* dot = std::strrchr(name, '.');
  if (dot == nullptr) return false;
  return EqualIgnoringCase(std::string(dot), extension);
}
