// shell/process_detection.cpp: IsProgramRunning and BringRunningCopyForward
// over platform/processes.h.
#include "shell/process_detection.h"

#include <cstring>
#include <string>

#include "platform/foreground.h"
#include "platform/processes.h"
#include "support/ascii_case.h"

namespace {

// A full path (it holds a backslash) names a process by its executable's
// full path, a bare name by its module name; both ignore case.
bool RunsProgram(const platform::ProcessImage& image, const char* name) {
  bool comparePaths = std::strchr(name, '\\') != nullptr;
  return EqualIgnoringCase(comparePaths ? image.exePath : image.moduleName, name);
}

}  // namespace

bool IsProgramRunning(const char* name, std::int32_t minimumCount) {
  if (name == nullptr || *name == '\0') return false;
  std::vector<platform::ProcessImage> images;
  if (!platform::ListProcessImages(images)) return false;
  std::int32_t count = 0;
  for (const auto& image : images) {
    if (!RunsProgram(image, name)) continue;
    if (++count >= minimumCount) return true;
  }
  return false;
}

bool BringRunningCopyForward(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  std::vector<platform::ProcessImage> images;
  if (!platform::ListProcessImages(images)) return false;
  const std::uint32_t self = platform::CurrentProcessId();
  for (const auto& image : images) {
    if (image.processId == self || !RunsProgram(image, name)) continue;
    if (platform::BringProcessWindowForward(image.processId)) return true;
  }
  return false;
}
