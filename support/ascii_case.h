// support/ascii_case.h: comparing the system's single-byte names and keys
// without regard to letter case, as the system itself does.
#pragma once

#include <cctype>
#include <cstddef>
#include <cstring>
#include <string>

// True when the first `count` characters of both texts are equal ignoring
// case; both must hold at least `count` characters.
inline bool EqualIgnoringCase(const char* a, const char* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// True when the two whole texts are equal ignoring case.
inline bool EqualIgnoringCase(const char* a, const char* b) {
  std::size_t length = std::strlen(a);
  return length == std::strlen(b) && EqualIgnoringCase(a, b, length);
}
inline bool EqualIgnoringCase(const std::string& a, const char* b) {
  return a.size() == std::strlen(b) && EqualIgnoringCase(a.c_str(), b, a.size());
}

// The text with every letter in upper case.
inline std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
