// platform/win32/files.cpp: platform/files.h over the Windows file system.
#include "platform/files.h"

#include <windows.h>

namespace platform {

PathKind GetPathKind(const char* name) {
  if (name == nullptr || *name == '\0') return PathKind::Missing;
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
}

bool ReadWholeFile(const char* name, std::vector<unsigned char>& bytes) {
  bytes.clear();
  if (name == nullptr) return false;
  HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length) || length.QuadPart > 0x7FFFFFFF) {
    ok = false;
  } else {
    bytes.resize(static_cast<std::size_t>(length.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() &&
        (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size()))
      ok = false;
  }
  CloseHandle(file);
  if (!ok) bytes.clear();
  return ok;
}

std::vector<std::string> FindFiles(const char* pattern) {
  std::vector<std::string> found;
  WIN32_FIND_DATAA match;
  HANDLE search = FindFirstFileA(pattern, &match);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    found.push_back(match.cFileName);
  } while (FindNextFileA(search, &match));
  FindClose(search);
  return found;
}

}  // namespace platform
