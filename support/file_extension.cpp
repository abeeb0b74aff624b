// support/file_extension.cpp: HasExtension.
#include "support/file_extension.h"

#include <cctype>
#include <cstring>

bool HasExtension(const char* name, const char* extension) {
  if (name == nullptr || extension == nullptr) return false;
  const char* dot = std::strrchr(name, '.');
  if (dot == nullptr) return false;
  for (; *dot && *extension; ++dot, ++extension) {
    if (std::toupper(static_cast<unsigned char>(*dot)) != std::toupper(static_cast<unsigned char>(*extension)))
      return false;
  }
  return *dot == '\0' && *extension == '\0';
}
