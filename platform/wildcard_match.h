// platform/wildcard_match.h: matching a file name against a wildcard pattern
// such as "*.REN", as a person reads the pattern: '*' stands for any run of
// characters, '?' for one, letters match in either case. (The system's own
// directory search also matches a pattern against each file's generated
// short name, so "*.REN" finds "ADAPTER.RENOLD" through "ADAPTE~1.REN".)
#pragma once

#include <cctype>

inline bool WildcardMatch(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    for (const char* rest = name;; ++rest) {
      if (WildcardMatch(pattern + 1, rest)) return true;
      if (*rest == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pattern != '?' &&
      std::tolower(static_cast<unsigned char>(*pattern)) != std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return WildcardMatch(pattern + 1, name + 1);
}
