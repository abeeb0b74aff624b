// platform/win32/folders.cpp: platform/folders.h over the Windows calls, in
// their wide-character forms: the folders cross the seam as UTF-8
// (platform/win32/wide_text.h), so a folder named in letters the system
// code page cannot write comes back whole.
#include "platform/folders.h"

#include <windows.h>

#include <vector>

#include "platform/file_name.h"
#include "platform/win32/wide_text.h"

namespace platform {

std::string ProgramFilePath() {
  // Paths may be longer than MAX_PATH. A buffer that is too small gets a
  // cut path and the full size back (on Windows XP without a terminator),
  // so the buffer grows until the path fits with room to spare.
  for (DWORD capacity = MAX_PATH; capacity <= 32768; capacity *= 2) {
    std::vector<wchar_t> path(capacity);
    DWORD length = GetModuleFileNameW(nullptr, path.data(), capacity);
    if (length == 0) return std::string();
    if (length < capacity) return Utf8FromWide(path.data(), length);
  }
  return std::string();
}

std::string CurrentFolder() {
  // The first call tells the size with the terminator; the folder may
  // change between the two calls, so a second miss gives up.
  DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return std::string();
  std::vector<wchar_t> folder(needed);
  DWORD length = GetCurrentDirectoryW(needed, folder.data());
  if (length == 0 || length >= needed) return std::string();
  return Utf8FromWide(folder.data(), length);
}

namespace {

// GetSystemDirectoryW and GetWindowsDirectoryW: the length without the
// terminator, or 0 when the folder cannot be read whole.
std::string SystemFolderOf(UINT(WINAPI* read)(LPWSTR, UINT)) {
  wchar_t folder[MAX_PATH];
  UINT length = read(folder, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? std::string() : Utf8FromWide(folder, length);
}

std::string EnvironmentText(const wchar_t* name) {
  DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
  if (needed == 0) return std::string();
  std::vector<wchar_t> text(needed);
  DWORD length = GetEnvironmentVariableW(name, text.data(), needed);
  return length == 0 || length >= needed ? std::string() : Utf8FromWide(text.data(), length);
}

}  // namespace

std::vector<std::string> SystemProgramFolders() {
  std::vector<std::string> folders;
  std::string system = SystemFolderOf(GetSystemDirectoryW);
  std::string windows = SystemFolderOf(GetWindowsDirectoryW);
  if (!system.empty()) folders.push_back(system);
  if (!windows.empty()) {
    folders.push_back(PathInFolder(windows, "SYSTEM"));
    folders.push_back(windows);
  }
  // PATH's folders are separated by semicolons; a folder may be quoted.
  const std::string path = EnvironmentText(L"PATH");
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

bool SetCurrentFolder(const std::string& folder) {
  return SetCurrentDirectoryW(WideFromUtf8(folder).c_str()) != FALSE;
}

std::string LongPathForm(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  DWORD needed = GetLongPathNameW(wide.c_str(), nullptr, 0);
  if (needed == 0) return path;
  std::vector<wchar_t> form(needed);
  DWORD length = GetLongPathNameW(wide.c_str(), form.data(), needed);
  if (length == 0 || length >= needed) return path;
  return Utf8FromWide(form.data(), length);
}

}  // namespace platform
