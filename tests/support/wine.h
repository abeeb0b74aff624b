// tests/support/wine.h: whether a Windows test program runs under Wine, for
// the checks that only Windows or only Wine can show.
#pragma once

#include <windows.h>

// Wine's ntdll exports its version; Windows' does not.
inline bool RunsUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
