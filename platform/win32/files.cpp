// platform/win32/files.cpp: platform/files.h over the Windows file system.
#include "platform/files.h"

#include <windows.h>

#include <new>

namespace platform {

PathKind GetPathKind(const char* name) {
  if (name == nullptr || *name == '\0') return PathKind::Missing;
  DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::File;
}

namespace {

// Reserves room for the whole file; false when the memory cannot be had.
bool MakeRoom(std::vector<unsigned char>& bytes, std::size_t size) {
  try {
    bytes.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

bool ReadWholeFile(const char* name, std::vector<unsigned char>& bytes) {
  bytes.clear();
  if (name == nullptr) return false;
  HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  LARGE_INTEGER length{};
  if (!GetFileSizeEx(file, &length) || length.QuadPart > 0x7FFFFFFF ||
      !MakeRoom(bytes, static_cast<std::size_t>(length.QuadPart))) {
    ok = false;
  } else {
    DWORD got = 0;
    if (!bytes.empty() &&
        (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size()))
      ok = false;
  }
  CloseHandle(file);
  if (!ok) bytes.clear();
  return ok;
}

FileHandle OpenFileForReading(const char* name) {
  if (name == nullptr) return nullptr;
  HANDLE file = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

bool GetFileLength(FileHandle file, std::uint64_t* length) {
  LARGE_INTEGER size{};
  if (file == nullptr || length == nullptr || !GetFileSizeEx(static_cast<HANDLE>(file), &size)) return false;
  *length = static_cast<std::uint64_t>(size.QuadPart);
  return true;
}

std::size_t ReadFileAt(FileHandle file, std::uint64_t offset, void* buffer, std::size_t count) {
  if (file == nullptr || buffer == nullptr) return 0;
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(static_cast<HANDLE>(file), position, nullptr, FILE_BEGIN)) return 0;
  // One read of a DWORD at most; a longer request goes on in further reads.
  std::size_t total = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (total < count) {
    DWORD want = static_cast<DWORD>(count - total > 0x40000000u ? 0x40000000u : count - total);
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(file), bytes + total, want, &got, nullptr) || got == 0) break;
    total += got;
  }
  return total;
}

void CloseFile(FileHandle file) {
  if (file) CloseHandle(static_cast<HANDLE>(file));
}

std::vector<std::string> FindFiles(const char* pattern) {
  std::vector<std::string> found;
  WIN32_FIND_DATAA match;
  HANDLE search = FindFirstFileA(pattern, &match);
  if (search == INVALID_HANDLE_VALUE) return found;
  try {
    do {
      found.push_back(match.cFileName);
    } while (FindNextFileA(search, &match));
  } catch (const std::bad_alloc&) {
    found.clear();  // a list cut short would hide modules without a word
  }
  FindClose(search);
  return found;
}

}  // namespace platform
