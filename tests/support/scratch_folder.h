// tests/support/scratch_folder.h: a folder of a Windows test's own below the
// temporary folder, made the current folder while the object lives.
#pragma once

#include <windows.h>

#include <string>

class CurrentScratchFolder {
 public:
  // Makes (or reuses) %TEMP%\<name> and enters it.
  explicit CurrentScratchFolder(const char* name) {
    char temp[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH) return;
    path = std::string(temp) + name;
    CreateDirectoryA(path.c_str(), nullptr);
    GetCurrentDirectoryA(MAX_PATH, previous);
    entered = SetCurrentDirectoryA(path.c_str()) != FALSE;
  }
  ~CurrentScratchFolder() {
    if (entered) SetCurrentDirectoryA(previous);
  }
  CurrentScratchFolder(const CurrentScratchFolder&) = delete;
  CurrentScratchFolder& operator=(const CurrentScratchFolder&) = delete;

  bool Entered() const { return entered; }
  std::string PathOf(const char* file) const { return path + "\\" + file; }

 private:
  std::string path;
  char previous[MAX_PATH] = {};
  bool entered = false;
};
