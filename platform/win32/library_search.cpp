// platform/win32/library_search.cpp: KeepCurrentFolderOutOfLibrarySearch and
// LibrarySearchAsFoundAtStart over SetDllDirectoryA.
#include "platform/library_search.h"

#include <windows.h>

#include "platform/win32/system_library.h"

namespace platform {

namespace {

// Null on Windows XP before SP1, which has no such call.
decltype(&SetDllDirectoryA) SetDllDirectoryFunction() {
  static const auto setDllDirectory = SystemLibraryFunction<decltype(&SetDllDirectoryA)>("KERNEL32.DLL", "SetDllDirectoryA");
  return setDllDirectory;
}

bool currentFolderKeptOut = false;

}  // namespace

void KeepCurrentFolderOutOfLibrarySearch() {
  auto setDllDirectory = SetDllDirectoryFunction();
  currentFolderKeptOut = setDllDirectory != nullptr && setDllDirectory("") != FALSE;
}

LibrarySearchAsFoundAtStart::LibrarySearchAsFoundAtStart() {
  // Null restores the system's default order.
  if (currentFolderKeptOut) SetDllDirectoryFunction()(nullptr);
}

LibrarySearchAsFoundAtStart::~LibrarySearchAsFoundAtStart() {
  if (currentFolderKeptOut) SetDllDirectoryFunction()("");
}

}  // namespace platform
