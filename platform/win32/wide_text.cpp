// platform/win32/wide_text.cpp: the conversions of platform/win32/wide_text.h
// over MultiByteToWideChar and WideCharToMultiByte.
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <climits>

namespace platform {

namespace {

// Both calls count in ints; a longer text is no path or line of ours.
int CountOf(std::size_t length) { return length > INT_MAX / 4 ? -1 : static_cast<int>(length); }

std::wstring WideFrom(UINT codePage, const std::string& text) {
  const int length = CountOf(text.size());
  if (length <= 0) return std::wstring();
  // Without a buffer the call tells the number of UTF-16 units needed.
  int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  int written = MultiByteToWideChar(codePage, 0, text.data(), length, &wide[0], needed);
  wide.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return wide;
}

std::string NarrowFrom(UINT codePage, DWORD flags, const wchar_t* text, std::size_t size, const char* unwritable) {
  const int length = CountOf(size);
  if (length <= 0) return std::string();
  int needed = WideCharToMultiByte(codePage, flags, text, length, nullptr, 0, unwritable, nullptr);
  if (needed <= 0) return std::string();
  std::string narrow(static_cast<std::size_t>(needed), '\0');
  int written = WideCharToMultiByte(codePage, flags, text, length, &narrow[0], needed, unwritable, nullptr);
  narrow.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
  return narrow;
}

}  // namespace

std::wstring WideFromUtf8(const std::string& text) { return WideFrom(CP_UTF8, text); }

// CP_UTF8 takes neither flags nor a default character.
std::string Utf8FromWide(const wchar_t* text, std::size_t length) {
  return NarrowFrom(CP_UTF8, 0, text, length, nullptr);
}

std::wstring WideFromSystemCodePage(const std::string& text) { return WideFrom(CP_ACP, text); }

std::string SystemCodePageFromWide(const std::wstring& text) {
  // A system whose code page is UTF-8 (a Windows 10 setting) writes every
  // letter, and the call refuses flags and a default character for it.
  if (GetACP() == CP_UTF8) return NarrowFrom(CP_ACP, 0, text.data(), text.size(), nullptr);
  return NarrowFrom(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), text.size(), "?");
}

}  // namespace platform
