// platform/win32/folders.cpp: platform/folders.h over the Windows calls.
#include "platform/folders.h"

#include <windows.h>

#include <vector>

#include "platform/file_name.h"

namespace platform {

std::string ProgramFilePath() {
  // Paths may be longer than MAX_PATH. A buffer that is too small gets a
  // cut path and the full size back (on Windows XP without a terminator),
  // so the buffer grows until the path fits with room to spare.
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 2) {
    std::vector<char> path(capacity);
    DWORD length = GetModuleFileNameA(nullptr, path.data(), capacity);
    if (length == 0) return std::string();
    if (length < capacity) return std::string(path.data(), length);
  }
  return std::string();
}

std::string CurrentFolder() {
  // The first call tells the size with the terminator; the folder may
  // change between the two calls, so a second miss gives up.
  DWORD needed = GetCurrentDirectoryA(0, nullptr);
  if (needed == 0) return std::string();
  std::vector<char> folder(needed);
  DWORD length = GetCurrentDirectoryA(needed, folder.data());
  if (length == 0 || length >= needed) return std::string();
  return std::string(folder.data(), length);
}

namespace {

// GetSystemDirectoryA and GetWindowsDirectoryA: the length without the
// terminator, or 0 when the folder cannot be read whole.
std::string SystemFolderOf(UINT(WINAPI* read)(LPSTR, UINT)) {
  char folder[MAX_PATH];
  UINT length = read(folder, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(folder, length);
}

std::string EnvironmentText(const char* name) {
  DWORD needed = GetEnvironmentVariableA(name, nullptr, 0);
  if (needed == 0) return std::string();
  std::vector<char> text(needed);
  DWORD length = GetEnvironmentVariableA(name, text.data(), needed);
  return length == 0 || length >= needed ? std::string() : std::string(text.data(), length);
}

}  // namespace

std::vector<std::string> SystemProgramFolders() {
  std::vector<std::string> folders;
  std::string system = SystemFolderOf(GetSystemDirectoryA);
  std::string windows = SystemFolderOf(GetWindowsDirectoryA);
  if (!system.empty()) folders.push_back(system);
  if (!windows.empty()) {
    folders.push_back(PathInFolder(windows, "SYSTEM"));
    folders.push_back(windows);
  }
  // PATH's folders are separated by semicolons; a folder may be quoted.
  const std::string path = EnvironmentText("PATH");
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find(';', start);
    if (end == std::string::npos) end = path.size();
    std::string folder = path.substr(start, end - start);
    if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"') folder = folder.substr(1, folder.size() - 2);
    if (!folder.empty()) folders.push_back(folder);
    start = end + 1;
  }
  return folders;
}

bool SetCurrentFolder(const std::string& folder) { return SetCurrentDirectoryA(folder.c_str()) != FALSE; }

std::string LongPathForm(const std::string& path) {
  DWORD needed = GetLongPathNameA(path.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::vector<char> form(needed);
  DWORD length = GetLongPathNameA(path.c_str(), form.data(), needed);
  if (length == 0 || length >= needed) return path;
  return std::string(form.data(), length);
}

}  // namespace platform
