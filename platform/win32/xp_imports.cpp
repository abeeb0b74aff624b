// platform/win32/xp_imports.cpp: a KERNEL32 function that the static runtime
// libraries import but Windows XP lacks. The thread library behind the C++
// runtime's exception handling imports GetTickCount64 (Windows Vista and
// later); a program that imports it does not start on Windows XP ("entry
// point not found"), nor does a module that imports it load there. This file
// defines the import slot itself, which the linker takes before KERNEL32's:
// it calls GetTickCount64 where the system has it and counts with
// GetTickCount (which wraps after 49.7 days) where it does not. Linked into
// every program and module the player gets.
#include <windows.h>

namespace {

ULONGLONG WINAPI TickCount64() {
  // Looked up at every call: the thread library calls this while waiting,
  // where a guarded static would wait on that same library.
  using Function = ULONGLONG(WINAPI*)();
  auto system = reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("KERNEL32.DLL"), "GetTickCount64")));
  return system ? system() : GetTickCount();
}

}  // namespace

extern "C" {
// The name under which 32-bit code reaches the import.
ULONGLONG(WINAPI* tarvoGetTickCount64Import)() __asm__("__imp__GetTickCount64@0") = TickCount64;
}
