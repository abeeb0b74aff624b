// shell/running_copy_window.cpp: BringRunningCopyForward over
// platform/processes.h.
#include "shell/running_copy_window.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/file_name.h"
#include "platform/foreground.h"
#include "platform/processes.h"
#include "support/ascii_case.h"

namespace {

// A module snapshot that fails with "try again" is retried, but not forever:
// a process that keeps loading modules does not hold up the start.
constexpr int kModuleSnapshotTries = 4;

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

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The other processes running `name`, each once: first those whose module
// confirms it, then those whose modules cannot be read, by their listed
// name alone. Empty when the process list is not available.
std::vector<std::uint32_t> OtherCopies(const char* name) {
  std::vector<std::uint32_t> confirmed;
  std::vector<std::uint32_t> unreadable;
  if (name == nullptr || *name == '\0') return confirmed;
  const bool comparePaths = std::strchr(name, '\\') != nullptr;
  const char* fileName = platform::FileNamePart(name);
  const std::uint32_t self = platform::CurrentProcessId();
  std::vector<platform::ProcessRecord> processes;
  if (!platform::ListProcesses(processes)) return confirmed;
  for (const auto& process : processes) {
    // Id 0 is the idle process; a module snapshot of id 0 would describe
    // the calling process.
    if (process.id == 0 || process.id == self) continue;
    if (Contains(confirmed, process.id) || Contains(unreadable, process.id)) continue;
    // The process list already names each executable: only processes whose
    // name can match are worth a module snapshot, which costs milliseconds.
    if (!EqualIgnoringCase(platform::FileNamePart(process.exeFile.c_str()), fileName)) continue;
    platform::ProcessImage image;
    if (!ReadImage(process.id, image)) {
      unreadable.push_back(process.id);
      continue;
    }
    if (EqualIgnoringCase(comparePaths ? image.exePath : image.moduleName, name)) confirmed.push_back(process.id);
  }
  confirmed.insert(confirmed.end(), unreadable.begin(), unreadable.end());
  return confirmed;
}

}  // namespace

bool BringRunningCopyForward(const char* name) {
  for (std::uint32_t id : OtherCopies(name)) {
    if (platform::BringProcessWindowForward(id)) return true;
  }
  return false;
}
