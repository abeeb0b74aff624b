// platform/win32/system_library.cpp: SystemLibraryFunction.
#include "platform/win32/system_library.h"

#include <cstring>

namespace platform {

FARPROC SystemLibraryFunction(const char* fileName, const char* name) {
  // A full path, so that no file of the same name in the game's folder or
  // the current directory is taken for the system's library. The library
  // stays loaded: a sound started from it plays on after the call returns.
  // The system folder is read and used through the wide calls, as every
  // path of the Launcher is (platform/win32/wide_text.h); the library's
  // own file name is ASCII.
  wchar_t path[MAX_PATH];
  UINT length = GetSystemDirectoryW(path, MAX_PATH);
  const std::size_t nameLength = std::strlen(fileName);
  if (length == 0 || length + 1 + nameLength >= MAX_PATH) return nullptr;
  path[length] = L'\\';
  for (std::size_t i = 0; i <= nameLength; ++i) path[length + 1 + i] = static_cast<unsigned char>(fileName[i]);
  HMODULE library = GetModuleHandleW(path);
  if (library == nullptr) library = LoadLibraryW(path);
  return library ? GetProcAddress(library, name) : nullptr;
}

}  // namespace platform
