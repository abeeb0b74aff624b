// platform/host/files.cpp: platform/files.h over an in-memory overlay (what
// tests put there) in front of the real file system.
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"
#include "platform/wildcard_match.h"

namespace {

using host::Lower;

// The host file system uses '/', the Launcher's names '\\'.
std::string HostPath(const std::string& name) {
  // Works on a copy: "plugins\\A.REN" becomes "plugins/A.REN", keeping the name's own case.
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

namespace platform {

PathKind GetPathKind(const char* name) {
  host::SystemAllocations system;
  if (name == nullptr || *name == '\0') return PathKind::Missing;
  auto& state = host::State();
  // Counted before the name is checked, so a name that cannot name a file still counts as a
  // lookup.
  ++state.fileLookups;
  if (!host::CanNameAFile(name)) return PathKind::Missing;
  // The overlay is keyed by lowered names, so a test file matches in any case, and it is looked at
  // before the real file system, so it hides a real file of the same name.
  if (state.files.count(Lower(name))) return PathKind::File;
  if (state.directories.count(Lower(name))) return PathKind::Directory;
  struct stat info {};
  if (stat(HostPath(name).c_str(), &info) != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Directory : PathKind::File;
}

namespace {
// What a host FileReader holds: a test's file or an open real one.
struct OpenFile {
  std::string contents;  // a file put by a test
  std::FILE* real = nullptr;
};
}  // namespace

bool FileReader::Open(const char* name) {
  host::SystemAllocations system;
  Close();
  // Rules out directories and missing names, and counts one lookup.
  if (GetPathKind(name) != PathKind::File) return false;
  auto& state = host::State();
  auto open = std::make_unique<OpenFile>();
  auto it = state.files.find(Lower(name));
  if (it != state.files.end()) {
    // The contents are copied, so a later PutFile under the same name does not change what this
    // reader returns.
    open->contents = it->second;
    size = open->contents.size();
  } else {
    open->real = std::fopen(HostPath(name).c_str(), "rb");
    if (!open->real) return false;
    struct stat info {};
    // When fstat fails the stream is closed here and the unique_ptr frees the OpenFile.
    if (fstat(fileno(open->real), &info) != 0) {
      std::fclose(open->real);
      return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
  }
  // Released only on success; from here the handle owns the OpenFile until Close.
  handle = open.release();
  return true;
}

void FileReader::Close() {
  auto* open = static_cast<OpenFile*>(handle);
  // Also fine on a reader never opened: a null handle is skipped and deleting null does nothing.
  if (open && open->real) std::fclose(open->real);
  delete open;
  handle = nullptr;
  size = 0;
}

std::size_t FileReader::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) {
  auto* open = static_cast<OpenFile*>(handle);
  if (!open) return 0;
  std::size_t got = 0;
  if (!open->real) {
    // An offset at or past the end reads nothing; e.g. 10 bytes of contents, offset 8, count 5
    // gives 2.
    if (offset < open->contents.size()) {
      got = std::min<std::size_t>(count, open->contents.size() - static_cast<std::size_t>(offset));
      std::memcpy(buffer, open->contents.data() + offset, got);
    }
  } else if (fseeko(open->real, static_cast<off_t>(offset), SEEK_SET) == 0) {
    got = std::fread(buffer, 1, count, open->real);
  }
  // Only bytes actually read are counted, from the overlay and real files alike.
  host::State().fileBytesRead += got;
  return got;
}

std::vector<std::string> FindFiles(const char* pattern) {
  host::SystemAllocations system;
  std::vector<std::string> found;
  if (pattern == nullptr) return found;
  ++host::State().fileLookups;
  std::string whole = pattern;
  // Either separator splits: "plugins\\*.REN" gives directory "plugins" and leaf "*.REN"; with
  // none the directory is "" and the current folder is searched.
  std::size_t slash = whole.find_last_of("\\/");
  std::string directory = slash == std::string::npos ? "" : whole.substr(0, slash);
  std::string leaf = slash == std::string::npos ? whole : whole.substr(slash + 1);
  if (!host::CanNameAFile(directory)) return found;

  // Files put by tests first, in name order, then the real directory's.
  for (const auto& [lowered, name] : host::State().fileNames) {
    std::size_t cut = name.find_last_of("\\/");
    std::string dir = cut == std::string::npos ? "" : name.substr(0, cut);
    std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    // The directory is compared without case, while the returned base keeps the spelling the test
    // gave.
    if (Lower(dir) == Lower(directory) && WildcardMatch(leaf.c_str(), base.c_str())) found.push_back(base);
  }
  DIR* dir = opendir(directory.empty() ? "." : HostPath(directory).c_str());
  if (dir) {
    std::vector<std::string> real;
    while (dirent* entry = readdir(dir)) {
      if (WildcardMatch(leaf.c_str(), entry->d_name)) real.push_back(entry->d_name);
    }
    closedir(dir);
    // Sorted because readdir's order is unspecified, so the result does not depend on the host.
    std::sort(real.begin(), real.end());
    for (auto& name : real) {
      // Names are compared exactly, skipping a real file whose name the overlay already listed.
      if (std::find(found.begin(), found.end(), name) == found.end()) found.push_back(name);
    }
  }
  return found;
}

}  // namespace platform

namespace host {

void PutFile(const std::string& name, const std::string& contents) {
  // Under the same lowered key, fileNames keeps the spelling FindFiles reports; putting a name
  // again replaces both.
  State().files[Lower(name)] = contents;
  State().fileNames[Lower(name)] = name;
}

void PutDirectory(const std::string& name) { State().directories.insert(Lower(name)); }

std::uint64_t FileBytesRead() { return State().fileBytesRead; }

std::uint64_t FileLookups() { return State().fileLookups; }

}  // namespace host
