// support/script_lines.cpp: ScriptReader and the script grammar.
#include "support/script_lines.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "platform/files.h"
#include "support/ascii_case.h"

bool ScriptReader::Open(const char* fileName) {
  position = 0;
  bytes.clear();
  if (fileName == nullptr || platform::GetPathKind(fileName) != platform::PathKind::File) return false;
  return platform::ReadWholeFile(fileName, bytes);
}

bool ScriptReader::NextLine(std::string& line) {
  line.clear();
  if (position >= bytes.size()) return false;
  while (position < bytes.size() && line.size() < kMaxPiece) {
    unsigned char c = bytes[position++];
    if (c == '\r') {
      if (position < bytes.size() && bytes[position] == '\n') ++position;
      line += '\n';
      break;
    }
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return true;
}

bool MatchScriptKey(const std::string& line, const char* key, std::string& value, std::size_t capacity) {
  std::size_t at = (!line.empty() && line[0] == '"') ? 1 : 0;
  std::size_t keyLength = std::strlen(key);
  if (line.size() < at + keyLength) return false;
  if (!EqualIgnoringCase(line.c_str() + at, key, keyLength)) return false;
  at += keyLength;
  while (at < line.size() && (line[at] == '"' || line[at] == ' ')) ++at;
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
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (text[at] - '0');
  }
  long long result = negative ? -magnitude : magnitude;
  if (result > INT_MAX) return INT_MAX;
  if (result < INT_MIN) return INT_MIN;
  return static_cast<long>(result);
}
