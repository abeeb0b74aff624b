// platform/win32/system_library.cpp: SystemLibraryFunction.
#include "platform/win32/system_library.h"

#include <cstring>

namespace platform {

FARPROC SystemLibraryFunction(const char* fileName, const char* name) {
  // A full path, so that no file of the same name in the game's folder or
  // the current directory is taken for the system's library. The library
  // stays loaded: a sound started from it plays on after the call returns.
  char path[MAX_PATH];
  UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length + 1 + std::strlen(fileName) >= MAX_PATH) return nullptr;
  path[length] = '\\';
  std::strcpy(path + length + 1, fileName);
  HMODULE library = GetModuleHandleA(path);
  if (library == nullptr) library = LoadLibraryA(path);
  return library ? GetProcAddress(library, name) : nullptr;
}

}  // namespace platform
