// tests/support/dialog_template.h: reads a compiled DIALOGEX template of
// the running program's resources as the dialog manager does: the dialog's
// style and font, then each control in template order.
#pragma once

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace dialog_template {

// A name or an ordinal, as a template stores a class or a title.
struct NameOrOrdinal {
  WORD ordinal = 0;  // 0: a name
  std::wstring name;
};

struct Control {
  DWORD style = 0;
  DWORD id = 0;
  NameOrOrdinal windowClass;
  NameOrOrdinal title;
  // A predefined class, which a template names by its ordinal or, written
  // as a CONTROL statement, by its name in any case.
  bool Is(const struct PredefinedClass& predefined) const;
};

struct PredefinedClass {
  WORD ordinal;
  const wchar_t* name;
};
constexpr PredefinedClass kButton = {0x0080, L"Button"};
constexpr PredefinedClass kEdit = {0x0081, L"Edit"};
constexpr PredefinedClass kStatic = {0x0082, L"Static"};
constexpr PredefinedClass kListBox = {0x0083, L"ListBox"};

inline bool Control::Is(const PredefinedClass& predefined) const {
  if (windowClass.ordinal != 0) return windowClass.ordinal == predefined.ordinal;
  return lstrcmpiW(windowClass.name.c_str(), predefined.name) == 0;
}

struct Template {
  bool found = false;
  DWORD style = 0;
  WORD points = 0;
  std::wstring face;
  std::vector<Control> controls;
};

namespace detail {

inline const WORD* ReadNameOrOrdinal(const WORD* at, NameOrOrdinal& out) {
  if (*at == 0x0000) return at + 1;
  if (*at == 0xFFFF) {
    out.ordinal = at[1];
    return at + 2;
  }
  for (; *at; ++at) out.name += static_cast<wchar_t>(*at);
  return at + 1;
}

inline const BYTE* AlignToDword(const BYTE* base, const void* at) {
  std::size_t offset = static_cast<std::size_t>(static_cast<const BYTE*>(at) - base);
  return base + ((offset + 3) & ~static_cast<std::size_t>(3));
}

inline DWORD ReadDword(const BYTE* at) {
  DWORD value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

}  // namespace detail

// The template `name` (found is false when there is none).
inline Template Read(const char* name) {
  using namespace detail;
  Template read;
  HRSRC found = FindResourceA(nullptr, name, MAKEINTRESOURCEA(5));  // RT_DIALOG
  if (!found) return read;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  if (!bytes) return read;
  read.found = true;
  // dlgVer, signature, helpID, exStyle, style, cDlgItems, x, y, cx, cy.
  read.style = ReadDword(bytes + 12);
  WORD count;
  std::memcpy(&count, bytes + 16, sizeof count);
  const WORD* at = reinterpret_cast<const WORD*>(bytes + 26);
  NameOrOrdinal ignored;
  at = ReadNameOrOrdinal(at, ignored);  // menu
  at = ReadNameOrOrdinal(at, ignored);  // class
  while (*at) ++at;                     // title
  ++at;
  if (read.style & DS_SETFONT) {
    read.points = at[0];
    at += 3;  // point size, weight, italic and charset
    for (; *at; ++at) read.face += static_cast<wchar_t>(*at);
    ++at;
  }
  for (WORD i = 0; i < count; ++i) {
    // helpID, exStyle, style, x, y, cx, cy, id, then class, title and the
    // creation data, each item on a DWORD boundary.
    const BYTE* item = AlignToDword(bytes, at);
    Control control;
    control.style = ReadDword(item + 8);
    control.id = ReadDword(item + 20);
    at = reinterpret_cast<const WORD*>(item + 24);
    at = ReadNameOrOrdinal(at, control.windowClass);
    at = ReadNameOrOrdinal(at, control.title);
    WORD extra = *at++;
    at = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(at) + extra);
    read.controls.push_back(control);
  }
  return read;
}

}  // namespace dialog_template
