// platform/files.h: what the logic asks of the file system. Names are
// relative to the current directory, which the Launcher never changes.
// Implemented by platform/win32/files.cpp and platform/host/files.cpp.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class PathKind { Missing, File, Directory };

// Looks the exact name up and reads its directory attribute.
PathKind GetPathKind(const char* name);

// Reads a whole file as bytes. False when it cannot be opened or read.
bool ReadWholeFile(const char* name, std::vector<unsigned char>& bytes);

// Bare file names (no directory part) matching a wildcard pattern such as
// "*.REN" or "plugins\\*.REN", in the order the directory search gives them.
std::vector<std::string> FindFiles(const char* pattern);

}  // namespace platform
