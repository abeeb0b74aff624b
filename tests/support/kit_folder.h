// tests/support/kit_folder.h: where a Windows test program finds the files
// it works with. The build folder and the unpacked test kit are laid out
// alike (game\, test-renderers\, tests\win32\, tests\e2e\), so the folder two
// levels above the program's own file is the root of either, wherever it
// lies and on whatever system it runs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The full name of this program's own file.
inline std::string OwnProgramPath() {
  // The name is cut, without an error, when the buffer is too small: grow
  // it until the name fits with room to spare.
  std::vector<char> path(MAX_PATH);
  for (;;) {
    DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size() - 1) return std::string(path.data(), length);
    path.resize(path.size() * 2);
  }
}

// The folder that holds this program's file.
inline std::string OwnProgramFolder() {
  std::string folder = OwnProgramPath();
  folder.resize(folder.find_last_of('\\') == std::string::npos ? 0 : folder.find_last_of('\\'));
  return folder;
}

// The root of the build folder or of the kit.
inline std::string KitFolder() {
  std::string folder = OwnProgramFolder();
  for (int up = 0; up < 2 && folder.find_last_of('\\') != std::string::npos; ++up)
    folder.resize(folder.find_last_of('\\'));
  return folder;
}

// A file or folder below the root, named with backslashes ("game\\CLIENT.EXE").
inline std::string KitPath(const std::string& relative) { return KitFolder() + "\\" + relative; }
