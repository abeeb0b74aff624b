// platform/win32/files.cpp: platform/files.h over the Windows file system,
// through its wide-character calls: names cross the seam as UTF-8
// (platform/win32/wide_text.h).
#include "platform/files.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <new>

#include "platform/win32/wide_text.h"
#include "platform/wildcard_match.h"

namespace platform {

namespace {

// A name the system is asked about; empty when there is no memory for it,
// which then names nothing, as the logic expects of a failed look-up.
std::wstring SystemName(const char* name) {
  try {
    return WideFromUtf8(name);
  } catch (const std::bad_alloc&) {
    return std::wstring();
  }
}

}  // namespace

PathKind GetPathKind(const char* name) {
  if (name == nullptr || *name == '\0') return PathKind::Missing;
  DWORD attributes = GetFileAttributesW(SystemName(name).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
}

bool FileReader::Open(const char* name) {
  Close();
  if (name == nullptr) return false;
  const std::wstring systemName = SystemName(name);
  if (systemName.empty()) return false;
  HANDLE file = CreateFileW(systemName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length)) {
    CloseHandle(file);
    return false;
  }
  handle = file;
  size = static_cast<std::uint64_t>(length.QuadPart);
  return true;
}

void FileReader::Close() {
  if (handle) CloseHandle(static_cast<HANDLE>(handle));
  handle = nullptr;
  size = 0;
}

std::size_t FileReader::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) {
  if (!handle) return 0;
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(static_cast<HANDLE>(handle), position, nullptr, FILE_BEGIN)) return 0;
  std::size_t total = 0;
  while (total < count) {
    // ReadFile takes 32-bit counts; a read may also return fewer bytes
    // than asked for before the end (pipes, network files).
    DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - total, 0x40000000));
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(handle), static_cast<char*>(buffer) + total, want, &got, nullptr) || got == 0)
      break;
    total += got;
  }
  return total;
}

std::vector<std::string> FindFiles(const char* pattern) {
  std::vector<std::string> found;
  if (pattern == nullptr) return found;
  const std::wstring systemPattern = SystemName(pattern);
  if (systemPattern.empty()) return found;
  WIN32_FIND_DATAW match;
  HANDLE search = FindFirstFileW(systemPattern.c_str(), &match);
  if (search == INVALID_HANDLE_VALUE) return found;
  // The search also matches each file's short name: a backup named
  // "ADAPTER.RENOLD" (short name "ADAPTE~1.REN") would pass for "*.REN".
  // Only names that match by themselves are reported.
  const char* leaf = pattern;
  for (const char* at = pattern; *at; ++at) {
    if (*at == '\\' || *at == '/') leaf = at + 1;
  }
  try {
    do {
      std::string name = Utf8FromWide(match.cFileName, std::wcslen(match.cFileName));
      if (WildcardMatch(leaf, name.c_str())) found.push_back(std::move(name));
    } while (FindNextFileW(search, &match));
  } catch (const std::bad_alloc&) {
    found.clear();  // a list cut short would hide modules without a word
  }
  FindClose(search);
  return found;
}

}  // namespace platform
