// support/script_lines.h: reading the game's text script "autoexec.cfg" line
// by line, and the key/value grammar shared by everything that reads it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Hands out the lines of a text file as a C runtime in text mode would:
// a line keeps its line feed, CR LF (or a bare CR) reads as one line feed,
// and a line longer than kMaxPiece characters comes in pieces of
// kMaxPiece characters, each a line of its own.
class ScriptReader {
 public:
  static constexpr std::size_t kMaxPiece = 511;

  // False when the file does not exist, is a directory or cannot be read.
  bool Open(const char* fileName);
  // False at the end of the file.
  bool NextLine(std::string& line);

 private:
  std::vector<unsigned char> bytes;
  std::size_t position = 0;
};

// Applies the script grammar to one line. The key is looked for at the
// line's start, after at most one double quote, compared over exactly its
// own length ignoring ASCII case (so "NumRunsTotal" matches "NumRuns").
// When it matches, every double quote and blank after it is skipped, the
// rest of the line (cut to capacity - 1 characters) becomes the value, and
// double quotes and line feeds are taken off its end, never its first
// character. Returns whether the key matched.
bool MatchScriptKey(const std::string& line, const char* key, std::string& value, std::size_t capacity);

// The integer at the start of a text: leading white space, an optional
// sign, decimal digits up to the first other character; 0 without digits.
// Saturates instead of overflowing.
long ScriptInteger(const std::string& text);
