// shell/process_detection.cpp: IsProgramRunning and BringRunningCopyForward
// over platform/processes.h.
#include "shell/process_detection.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/foreground.h"
#include "platform/processes.h"
#include "support/ascii_case.h"

namespace {

// A module snapshot that fails with "try again" is retried, but not forever:
// a process that keeps loading modules does not hold up the start.
constexpr int kModuleSnapshotTries = 4;

// The file name at the end of a path (the whole text when it has no folder).
const char* FileNamePart(const char* path) {
  const char* slash = std::strrchr(path, '\\');
  return slash ? slash + 1 : path;
}

bool ReadImage(std::uint32_t processId, platform::ProcessImage& image) {
  for (int attempt = 0; attempt < kModuleSnapshotTries; ++attempt) {
    switch (platform::ReadExecutableModule(processId, image)) {
      case platform::ModuleSnapshot::taken: return true;
      case platform::ModuleSnapshot::refused: return false;
      case platform::ModuleSnapshot::tryAgain: break;
    }
  }
  return false;
}

// Calls `visit` with the id of each process running `name`, each process
// once, until `visit` returns true. A full path (it holds a backslash) is
// compared with each executable's full path, a bare name with its module
// name, both ignoring case. True when `visit` ended the walk.
template <typename Visit>
bool VisitProgramProcesses(const char* name, Visit visit) {
  if (name == nullptr || *name == '\0') return false;
  bool comparePaths = std::strchr(name, '\\') != nullptr;
  const char* fileName = FileNamePart(name);
  std::vector<platform::ProcessRecord> processes;
  if (!platform::ListProcesses(processes)) return false;
  std::vector<std::uint32_t> visited;
  for (const auto& process : processes) {
    // Id 0 is the idle process; a module snapshot of id 0 would describe
    // the calling process and count it a second time.
    if (process.id == 0) continue;
    if (std::find(visited.begin(), visited.end(), process.id) != visited.end()) continue;
    // The process list already names each executable: only processes whose
    // name can match are worth a module snapshot, which costs milliseconds.
    if (!EqualIgnoringCase(FileNamePart(process.exeFile.c_str()), fileName)) continue;
    platform::ProcessImage image;
    if (!ReadImage(process.id, image)) continue;
    if (!EqualIgnoringCase(comparePaths ? image.exePath : image.moduleName, name)) continue;
    visited.push_back(process.id);
    if (visit(process.id)) return true;
  }
  return false;
}

}  // namespace

bool IsProgramRunning(const char* name, std::int32_t minimumCount) {
  std::int32_t count = 0;
  return VisitProgramProcesses(name, [&](std::uint32_t) { return ++count >= minimumCount; });
}

bool BringRunningCopyForward(const char* name) {
  const std::uint32_t self = platform::CurrentProcessId();
  return VisitProgramProcesses(
      name, [&](std::uint32_t id) { return id != self && platform::BringProcessWindowForward(id); });
}
