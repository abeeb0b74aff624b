// platform/files.h: what the logic asks of the file system. Names are
// relative to the current directory, which the Launcher never changes.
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

// Reads a whole file as bytes. False when it cannot be opened or read.
bool ReadWholeFile(const char* name, std::vector<unsigned char>& bytes);

// A file opened for reading in pieces; null when it could not be opened.
using FileHandle = void*;
FileHandle OpenFileForReading(const char* name);
// False when the length cannot be had.
bool GetFileLength(FileHandle file, std::uint64_t* length);
// Reads up to `count` bytes from `offset` on; returns how many were read
// (fewer at the file's end, 0 on failure).
std::size_t ReadFileAt(FileHandle file, std::uint64_t offset, void* buffer, std::size_t count);
void CloseFile(FileHandle file);

// Bare file names (no directory part) matching a wildcard pattern such as
// "*.REN" or "plugins\\*.REN", in the order the directory search gives them;
// none when memory runs out.
std::vector<std::string> FindFiles(const char* pattern);

}  // namespace platform
