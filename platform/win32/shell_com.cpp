// platform/win32/shell_com.cpp: StartComForShell, from OLE32 loaded on first
// use (a run that calls no shell function never loads it).
#include "platform/win32/shell_com.h"

#include <windows.h>

#include "platform/win32/system_library.h"

namespace platform {

namespace {

bool StartCom() {
  using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
  constexpr DWORD kApartmentThreaded = 0x2;  // COINIT_APARTMENTTHREADED
  constexpr DWORD kDisableOle1Dde = 0x4;     // COINIT_DISABLE_OLE1DDE
  auto coInitializeEx = SystemLibraryFunction<CoInitializeExFunction>("OLE32.DLL", "CoInitializeEx");
  return coInitializeEx != nullptr && SUCCEEDED(coInitializeEx(nullptr, kApartmentThreaded | kDisableOle1Dde));
}

}  // namespace

void StartComForShell() { [[maybe_unused]] static const bool started = StartCom(); }

}  // namespace platform
