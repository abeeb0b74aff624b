// platform/file_name.h: the file name at the end of a Windows path, and a
// name joined to a folder, shared by both sides of the seam and the logic
// above it.
#pragma once

#include <cstring>
#include <string>

namespace platform {

// The part of `path` after its last backslash; the whole text when it names
// no folder.
inline const char* FileNamePart(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

// `name` in `folder`, a full folder name as the system reports it (a root
// keeps its backslash: "C:\\").
inline std::string PathInFolder(const std::string& folder, const std::string& name) {
  return folder.empty() || folder.back() == '\\' ? folder + name : folder + '\\' + name;
}

}  // namespace platform
