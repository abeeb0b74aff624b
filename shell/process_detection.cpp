// shell/process_detection.cpp: IsProgramRunning over platform/processes.h.
#include "shell/process_detection.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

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

}  // namespace

bool IsProgramRunning(const char* name, std::int32_t minimumCount) {
  if (name == nullptr || *name == '\0') return false;
  bool comparePaths = std::strchr(name, '\\') != nullptr;
  const char* fileName = FileNamePart(name);
  std::vector<platform::ProcessRecord> processes;
  if (!platform::ListProcesses(processes)) return false;
  std::vector<std::uint32_t> counted;
  for (const auto& process : processes) {
    // Id 0 is the idle process; a module snapshot of id 0 would describe
    // the calling process and count it a second time.
    if (process.id == 0) continue;
    if (std::find(counted.begin(), counted.end(), process.id) != counted.end()) continue;
    // The process list already names each executable: only processes whose
    // name can match are worth a module snapshot, which costs milliseconds.
    if (!EqualIgnoringCase(FileNamePart(process.exeFile.c_str()), fileName)) continue;
    platform::ProcessImage image;
    if (!ReadImage(process.id, image)) continue;
    if (!EqualIgnoringCase(comparePaths ? image.exePath : image.moduleName, name)) continue;
    counted.push_back(process.id);
    if (static_cast<std::int32_t>(counted.size()) >= minimumCount) return true;
  }
  return false;
}
