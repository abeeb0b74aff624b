// platform/win32/library_search.cpp: KeepCurrentFolderOutOfLibrarySearch.
#include "platform/win32/library_search.h"

#include <windows.h>

namespace platform {

void KeepCurrentFolderOutOfLibrarySearch() {
  HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
  if (kernel == nullptr) return;
  using SetDllDirectoryFunction = BOOL(WINAPI*)(LPCSTR);
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  constexpr DWORD kSearchDefaultDirs = 0x00001000;  // LOAD_LIBRARY_SEARCH_DEFAULT_DIRS
  if (auto setDllDirectory = reinterpret_cast<SetDllDirectoryFunction>(
          reinterpret_cast<void*>(GetProcAddress(kernel, "SetDllDirectoryA"))))
    setDllDirectory("");
  if (auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
          reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories"))))
    setDefaultDllDirectories(kSearchDefaultDirs);
}

}  // namespace platform
