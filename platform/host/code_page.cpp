// platform/host/code_page.cpp: platform/code_page.h for the host, with
// Windows-1252 as the system code page (the code page of Western European
// and American Windows, and Wine's under an English or C UTF-8 locale), as
// WideCharToMultiByte converts to it without best fit.
#include "platform/code_page.h"

#include <cstdint>

#include "platform/host/host_allocations.h"

namespace {

// The letters of bytes 0x80 to 0x9F; 0 for the five bytes the code page
// leaves undefined, which Windows converts to and from U+0081, U+008D,
// U+008F, U+0090 and U+009D.
constexpr std::uint16_t kHighControlLetters[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of letter `letter` in Windows-1252; '?' when it has none.
char CodePageByte(std::uint32_t letter) {
  if (letter < 0x80 || (letter >= 0xA0 && letter <= 0xFF)) return static_cast<char>(letter);
  for (int i = 0; i < 32; ++i) {
    const bool undefined = kHighControlLetters[i] == 0;
    if ((undefined && letter == 0x80u + i) || (!undefined && letter == kHighControlLetters[i]))
      return static_cast<char>(0x80 + i);
  }
  return '?';
}

// The letter at `at` and the length of its UTF-8 form; a byte that begins
// no valid form is one letter of its own, which no code page writes (the
// system reads it as U+FFFD).
std::uint32_t DecodeLetter(const std::string& text, std::size_t at, std::size_t& length) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t count = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (count == 0 || at + count > text.size()) return 0xFFFD;
  std::uint32_t letter = lead & (0x7F >> count);
  for (std::size_t i = 1; i < count; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    letter = (letter << 6) | (next & 0x3F);
  }
  length = count;
  return letter;
}

}  // namespace

namespace platform {

std::string SystemCodePageText(const std::string& utf8) {
  host::SystemAllocations system;
  std::string text;
  for (std::size_t at = 0, length = 0; at < utf8.size(); at += length)
    text += CodePageByte(DecodeLetter(utf8, at, length));
  return text;
}

}  // namespace platform
