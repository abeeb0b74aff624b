// platform/wildcard_match.h: matching a file name against a wildcard pattern
// such as "*.REN", as a person reads the pattern: '*' stands for any run of
// characters, '?' for one, letters match in either case. (The system's own
// directory search also matches a pattern against each file's generated
// short name, so "*.REN" finds "ADAPTER.RENOLD" through "ADAPTE~1.REN".)
// Names and patterns are UTF-8: a letter beyond ASCII is a run of bytes,
// which '?' takes whole and which matches only itself.
#pragma once

#include <cctype>

// The bytes after a UTF-8 lead byte that belong to its letter.
inline const char* NextLetter(const char* name) {
  ++name;
  while ((static_cast<unsigned char>(*name) & 0xC0) == 0x80) ++name;
  return name;
}

inline bool WildcardMatch(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    for (const char* rest = name;; ++rest) {
      if (WildcardMatch(pattern + 1, rest)) return true;
      if (*rest == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pattern == '?') return WildcardMatch(pattern + 1, NextLetter(name));
  if (std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return WildcardMatch(pattern + 1, name + 1);
}
