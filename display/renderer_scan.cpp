// display/renderer_scan.cpp: ScanRenderers and LoadRenderer.
#include "display/renderer_scan.h"

#include <cstring>
#include <string>

#include "display/mode_record.h"
#include "platform/files.h"
#include "platform/modules.h"

namespace {

constexpr unsigned kTitleString = 5;
constexpr int kTitleBuffer = 255;

// A record's text field is meant to be NUL-terminated, but a module may
// fill all of it: never read past the field, and keep at most the 99
// characters a terminated field could hold.
std::string FieldText(const char (&field)[100]) {
  const void* end = std::memchr(field, '\0', sizeof field - 1);
  std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : sizeof field - 1;
  return std::string(field, length);
}

void CopyModes(RendererEntry& renderer, const ModeRecord* head) {
  for (const ModeRecord* record = head; record != nullptr; record = record->next) {
    std::string cardDesc = FieldText(record->cardDesc);
    DisplayEntry* display = FindDisplay(renderer, cardDesc.c_str());
    if (display == nullptr) {
      auto made = std::make_unique<DisplayEntry>();
      made->cardDesc = std::move(cardDesc);
      made->rendererName = FieldText(record->rendererName);
      made->hardware = record->hardware;  // sign-extended
      renderer.displays.push_back(std::move(made));
      display = renderer.displays.back().get();
    }
    AddResolution(*display, record->width, record->height, record->depth);
  }
}

// Without the error mode the system would put up its own box for a module
// file it cannot open or load; the previous mode comes back whatever the
// outcome.
platform::ModuleHandle OpenModuleQuietly(const char* fileName) {
  unsigned previous = platform::SetProcessErrorMode(platform::kQuietModuleLoad);
  platform::ModuleHandle module = platform::OpenModule(fileName);
  platform::SetProcessErrorMode(previous);
  return module;
}

}  // namespace

std::string RendererPattern(const char* directory) {
  if (directory == nullptr || *directory == '\0') return "*.REN";
  std::string pattern = directory;
  if (pattern.back() != '\\') pattern += '\\';
  return pattern + "*.REN";
}

int ScanRenderers(DisplayConfig& config, const char* directory) {
  int added = 0;
  // Modules are loaded by bare name: the directory only narrows the search.
  for (const std::string& fileName : platform::FindFiles(RendererPattern(directory).c_str())) {
    if (LoadRenderer(config, fileName.c_str()) != nullptr) ++added;
  }
  return added;
}

RendererEntry* LoadRenderer(DisplayConfig& config, const char* fileName) {
  if (fileName == nullptr) return nullptr;
  platform::ModuleHandle module = OpenModuleQuietly(fileName);
  if (module == nullptr) return nullptr;

  auto getModes = reinterpret_cast<GetSupportedModesFunction>(platform::FindModuleExport(module, "GetSupportedModes"));
  auto freeModes = reinterpret_cast<FreeModeListFunction>(platform::FindModuleExport(module, "FreeModeList"));
  if (getModes == nullptr || freeModes == nullptr) {
    platform::CloseModule(module);
    return nullptr;
  }

  auto renderer = std::make_unique<RendererEntry>();
  renderer->fileName = fileName;
  char title[kTitleBuffer] = {};
  if (platform::LoadModuleString(module, kTitleString, title, kTitleBuffer) > 0) renderer->title = title;

  ModeRecord* head = getModes();
  if (head == nullptr) {
    platform::CloseModule(module);
    return nullptr;
  }
  CopyModes(*renderer, head);
  freeModes(head);
  platform::CloseModule(module);

  config.renderers.push_back(std::move(renderer));
  return config.renderers.back().get();
}
