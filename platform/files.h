// platform/files.h: what the logic asks of the file system. Names are
// relative to the current directory, which start-up makes the program's own
// folder (shell/program_folder.h) and which nothing changes afterwards.
// Implemented by platform/win32/files.cpp and platform/host/files.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PathKind { Missing, File, Directory };

// Looks the exact name up and reads its directory attribute.
PathKind GetPathKind(const char* name);

// A file opened for reading in pieces, so that only what is needed of a
// file of any size is read. Closes itself.
class FileReader {
 public:
  FileReader() = default;
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;
  ~FileReader() { Close(); }

  // False when the name is not an existing file or it cannot be opened.
  bool Open(const char* name);
  void Close();
  // The file's length in bytes when it was opened.
  std::uint64_t Size() const { return size; }
  // Reads up to `count` bytes from `offset` into `buffer` and returns how
  // many were read: fewer only at the end of the file or on a read error.
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count);

 private:
  void* handle = nullptr;  // the platform's own
  std::uint64_t size = 0;
};

// Bare file names (no directory part) matching a wildcard pattern such as
// "*.REN" or "plugins\\*.REN", in the order the directory search gives them;
// none when memory runs out.
std::vector<std::string> FindFiles(const char* pattern);

}  // namespace platform
