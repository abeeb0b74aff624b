// support/script_lines.h: reading the game's text script "autoexec.cfg" line
// by line, and the key/value grammar shared by everything that reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files.h"

// Hands out the lines of a text file as the Windows C runtime reads a file
// opened in text mode, line by line with a bounded buffer: CR LF reads as
// one line feed, a lone CR is an ordinary character, a Ctrl-Z (0x1A) ends
// the input, a line keeps its line feed, a last line without one is still
// a line, and a line longer than kMaxPiece characters comes in pieces of
// kMaxPiece characters, each a line of its own. Only what is asked for is
// read, so a caller that stops early never touches the rest of the file.
class ScriptReader {
 public:
  static constexpr std::size_t kMaxPiece = 511;

  // False when the file does not exist, is a directory or cannot be read.
  bool Open(const char* fileName);
  // False at the end of the input.
  bool NextLine(std::string& line);

 private:
  static constexpr int kEnd = -1;
  // The next byte of the input, or kEnd; PeekByte leaves it in place.
  int NextByte();
  int PeekByte();
  bool Refill();

  platform::FileReader file;
  std::uint64_t nextOffset = 0;  // of the byte after the buffer's last
  unsigned char buffer[4096];
  std::size_t filled = 0;
  std::size_t at = 0;
  bool ended = false;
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
