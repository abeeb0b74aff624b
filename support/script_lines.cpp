// support/script_lines.cpp: ScriptReader and the script grammar.
#include "support/script_lines.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "support/ascii_case.h"

namespace {
constexpr unsigned char kCtrlZ = 0x1A;
}

bool ScriptReader::Open(const char* fileName) {
  nextOffset = 0;
  filled = at = 0;
  ended = false;
  return file.Open(fileName);
}

bool ScriptReader::Refill() {
  if (ended) return false;
  filled = file.ReadAt(nextOffset, buffer, sizeof buffer);
  at = 0;
  nextOffset += filled;
  // A read of zero bytes ends the input for good, so every later PeekByte returns kEnd without
  // asking the file again.
  if (filled == 0) ended = true;
  return filled > 0;
}

int ScriptReader::PeekByte() {
  // The buffer is refilled only when it is used up, so the file is read no further than the
  // caller's requests reach.
  if (at == filled && !Refill()) return kEnd;
  // A Ctrl-Z ends the text. It is never consumed, so every later read
  // stops at it again.
  if (buffer[at] == kCtrlZ) return kEnd;
  return buffer[at];
}

int ScriptReader::NextByte() {
  int c = PeekByte();
  if (c != kEnd) ++at;
  return c;
}

bool ScriptReader::NextLine(std::string& line) {
  line.clear();
  // The limit counts stored characters, so a 600-character line comes back as a piece of 511 and
  // then one of 89 plus its line feed.
  while (line.size() < kMaxPiece) {
    int c = NextByte();
    if (c == kEnd) break;
    // CR LF becomes one line feed: the CR is dropped and the LF taken in its place, while a CR
    // before anything else is kept as it is.
    if (c == '\r' && PeekByte() == '\n') c = NextByte();
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !line.empty();
}

bool MatchScriptKey(const std::string& line, const char* key, std::string& value, std::size_t capacity) {
  std::size_t at = (!line.empty() && line[0] == '"') ? 1 : 0;
  std::size_t keyLength = std::strlen(key);
  if (line.size() < at + keyLength) return false;
  if (!EqualIgnoringCase(line.c_str() + at, key, keyLength)) return false;
  at += keyLength;
  while (at < line.size() && (line[at] == '"' || line[at] == ' ')) ++at;
  // A capacity of 0 gives an empty value; with capacity 5 and "abcdefg" after the key, the value
  // is "abcd".
  value.assign(line, at, capacity > 0 ? capacity - 1 : 0);
  while (value.size() > 1 && (value.back() == '"' || value.back() == '\n')) value.pop_back();
  return true;
}

long ScriptInteger(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long magnitude = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    // Once the magnitude passes INT_MAX it stops growing, so the long long never overflows and the
    // checks below saturate, e.g. "99999999999" gives INT_MAX.
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[at] - '0');
  }
  long long result = negative ? -magnitude : magnitude;
  if (result > INT_MAX) return INT_MAX;
  if (result < INT_MIN) return INT_MIN;
  return static_cast<long>(result);
}
