// platform/win32/system_library.h: functions of system libraries that only
// some runs need, loaded on first use instead of at start.
#pragma once

#include <windows.h>

namespace platform {

// Function `name` of the system library `fileName` (for example
// "SHELL32.DLL"), loaded from the system folder on first use and kept for
// the rest of the process; null when either cannot be found.
FARPROC SystemLibraryFunction(const char* fileName, const char* name);

// The same, as the function's own type: SystemLibraryFunction<decltype(&PlaySoundA)>("WINMM.DLL", "PlaySoundA").
template <typename Function>
Function SystemLibraryFunction(const char* fileName, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemLibraryFunction(fileName, name)));
}

}  // namespace platform
