// platform/file_name.h: the file name at the end of a Windows path, shared
// by both sides of the seam and the logic above it.
#pragma once

#include <cstring>

namespace platform {

// The part of `path` after its last backslash; the whole text when it names
// no folder.
inline const char* FileNamePart(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

}  // namespace platform
