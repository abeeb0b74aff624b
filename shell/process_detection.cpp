// shell/process_detection.cpp: IsProgramRunning over platform/processes.h.
#include "shell/process_detection.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/processes.h"

namespace {

bool SameIgnoringCase(const std::string& a, const char* b) {
  std::size_t length = std::strlen(b);
  if (a.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

bool IsProgramRunning(const char* name, std::int32_t minimumCount) {
  if (name == nullptr || *name == '\0') return false;
  bool comparePaths = std::strchr(name, '\\') != nullptr;
  std::vector<platform::ProcessImage> images;
  if (!platform::ListProcessImages(images)) return false;
  std::int32_t count = 0;
  for (const auto& image : images) {
    if (!SameIgnoringCase(comparePaths ? image.exePath : image.moduleName, name)) continue;
    if (++count >= minimumCount) return true;
  }
  return false;
}
