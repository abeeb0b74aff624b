// shell/process_detection.cpp: IsProgramRunning over platform/processes.h.
#include "shell/process_detection.h"

#include <cstring>
#include <string>

#include "platform/processes.h"
#include "support/ascii_case.h"


bool IsProgramRunning(const char* name, std::int32_t minimumCount) {
  if (name == nullptr || *name == '\0') return false;
  bool comparePaths = std::strchr(name, '\\') != nullptr;
  std::vector<platform::ProcessImage> images;
  if (!platform::ListProcessImages(images)) return false;
  std::int32_t count = 0;
  for (const auto& image : images) {
    if (!EqualIgnoringCase(comparePaths ? image.exePath : image.moduleName, name)) continue;
    if (++count >= minimumCount) return true;
  }
  return false;
}
