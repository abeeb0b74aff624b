// support/picture_file.h: a picture or palette file read in pieces, so that
// a reader holds only what its format needs, never a copy of the whole file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"

class PictureFile {
 public:
  explicit PictureFile(const char* name) : handle(platform::OpenFileForReading(name)) {
    if (handle && !platform::GetFileLength(handle, &length)) Close();
  }
  ~PictureFile() { Close(); }
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;

  bool IsOpen() const { return handle != nullptr; }
  std::uint64_t Length() const { return length; }

  // True when all `count` bytes from `offset` on were there and read.
  bool Read(std::uint64_t offset, void* buffer, std::size_t count) {
    return ReadSome(offset, buffer, count) == count;
  }
  // As many of `count` bytes from `offset` on as the file holds.
  std::size_t ReadSome(std::uint64_t offset, void* buffer, std::size_t count) {
    if (handle == nullptr || offset > length) return 0;
    return platform::ReadFileAt(handle, offset, buffer, count);
  }

 private:
  void Close() {
    platform::CloseFile(handle);
    handle = nullptr;
    length = 0;
  }

  platform::FileHandle handle = nullptr;
  std::uint64_t length = 0;
};
