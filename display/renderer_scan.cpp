// display/renderer_scan.cpp: ScanRenderers and LoadRendererAt.
#include "display/renderer_scan.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/module_contract.h"
#include "platform/file_name.h"
#include "platform/files.h"
#include "platform/folders.h"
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

// Copies what the open module offers into a new entry at the end of
// `config`. Nothing is added for a missing export or a null list, nor when
// memory runs out on the way; a list the module handed out goes back to it
// in every case.
RendererEntry* AddRenderer(DisplayConfig& config, const char* fileName, platform::ModuleHandle module) {
  auto getModes = reinterpret_cast<GetSupportedModesFunction>(platform::FindModuleExport(module, "GetSupportedModes"));
  auto freeModes = reinterpret_cast<FreeModeListFunction>(platform::FindModuleExport(module, "FreeModeList"));
  if (getModes == nullptr || freeModes == nullptr) return nullptr;

  std::unique_ptr<RendererEntry> renderer;
  try {
    renderer = std::make_unique<RendererEntry>();
    renderer->fileName = fileName;
    char title[kTitleBuffer] = {};
    if (platform::LoadModuleString(module, kTitleString, title, kTitleBuffer) > 0) renderer->title = title;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }

  ModeRecord* head = getModes();
  if (head == nullptr) return nullptr;
  bool added = true;
  try {
    CopyModes(*renderer, head);
    config.renderers.push_back(std::move(renderer));
  } catch (const std::bad_alloc&) {
    added = false;
  }
  freeModes(head);
  return added ? config.renderers.back().get() : nullptr;
}

}  // namespace

std::string RendererPattern(const char* directory) {
  if (directory == nullptr || *directory == '\0') return "*.REN";
  std::string pattern = directory;
  if (pattern.back() != '\\') pattern += '\\';
  return pattern + "*.REN";
}

std::string ListedModulePath(const char* directory, const std::string& fileName) {
  std::string folder = directory != nullptr && *directory != '\0' ? directory : platform::CurrentFolder();
  // A folder that cannot be read leaves the bare name to the system.
  return platform::PathInFolder(folder, fileName);
}

// A module is loaded from the file the search listed. By its bare name the
// system would look in the program's folder first and in the current one
// last, and could load another file of the same name.
RendererEntry* LoadRendererAt(DisplayConfig& config, const char* fileName, const std::string& path) {
  platform::ModuleHandle module = OpenModuleQuietly(path.c_str());
  if (module == nullptr) return nullptr;
  RendererEntry* added = AddRenderer(config, fileName, module);
  platform::CloseModule(module);
  return added;
}

int ScanRenderers(DisplayConfig& config, const char* directory) {
  int added = 0;
  for (const std::string& fileName : platform::FindFiles(RendererPattern(directory).c_str())) {
    if (LoadRendererAt(config, fileName.c_str(), ListedModulePath(directory, fileName)) != nullptr) ++added;
  }
  return added;
}
