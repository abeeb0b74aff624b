// display/display_config.cpp: the display tree's lookups, choices and labels.
#include "display/display_config.h"

#include <cstdio>
#include <cstring>

#include "platform/code_page.h"

// Each call appends a new entry with no check for duplicates. The label is built from the three
// numbers, so 640, 480, 16 gives "640 x 480 x 16". The 48-byte buffer is enough for three full
// 32-bit values. The returned pointer stays valid while the entry is in the list, because the
// unique_ptr owns it.
ResolutionEntry* AddResolution(DisplayEntry& display, std::int32_t width, std::int32_t height, std::int32_t depth) {
  auto entry = std::make_unique<ResolutionEntry>();
  entry->width = width;
  entry->height = height;
  entry->depth = depth;
  char label[48];
  std::snprintf(label, sizeof label, "%i x %i x %i", static_cast<int>(width), static_cast<int>(height),
                static_cast<int>(depth));
  entry->label = label;
  display.resolutions.push_back(std::move(entry));
  return display.resolutions.back().get();
}

RendererEntry* FindRenderer(const DisplayConfig& config, const char* fileName) {
  if (fileName == nullptr) return nullptr;
  for (const auto& renderer : config.renderers) {
    // The stored name is UTF-8, so it is converted to the system code page before the comparison,
    // to match the caller's text. The first match wins.
    if (platform::SystemCodePageText(renderer->fileName) == fileName) return renderer.get();
  }
  return nullptr;
}

DisplayEntry* FindDisplay(const RendererEntry& renderer, const char* cardDesc) {
  if (cardDesc == nullptr) return nullptr;
  for (const auto& display : renderer.displays) {
    if (display->cardDesc == cardDesc) return display.get();
  }
  return nullptr;
}

ResolutionEntry* FindResolution(const DisplayEntry& display, std::int32_t width, std::int32_t height,
                                std::int32_t depth) {
  // All three numbers must be equal. If the same triple was added twice, the earlier entry is
  // returned.
  for (const auto& resolution : display.resolutions) {
    if (resolution->width == width && resolution->height == height && resolution->depth == depth)
      return resolution.get();
  }
  return nullptr;
}

int ChooseDisplay(RendererEntry& renderer, const char* cardDesc) {
  DisplayEntry* found = FindDisplay(renderer, cardDesc);
  // On a miss the previous choice is kept, even if it was null.
  if (found == nullptr) return 0;
  renderer.chosenDisplay = found;
  return 1;
}

int ChooseResolution(DisplayEntry& display, std::int32_t width, std::int32_t height, std::int32_t depth) {
  ResolutionEntry* found = FindResolution(display, width, height, depth);
  if (found == nullptr) return 0;
  display.chosenResolution = found;
  return 1;
}

std::string RendererLabel(const RendererEntry& renderer) {
  const std::string fileName = platform::SystemCodePageText(renderer.fileName);
  // With an empty title the bare converted file name is the label. Otherwise the label is the
  // title followed by the converted name in parentheses.
  if (renderer.title.empty()) return fileName;
  return renderer.title + " (" + fileName + ")";
}

std::string DisplayLabel(const DisplayEntry& display) {
  // Neither text goes through the code-page conversion here; both are joined as stored.
  return display.rendererName + " (" + display.cardDesc + ")";
}

void DestroyDisplayConfig(DisplayConfig* config) {
  if (config == nullptr) return;
  // Choices first, so that no reference outlives the entry it points to.
  config->chosenRenderer = nullptr;
  // Clearing the owning list destroys every renderer, and with them their displays and
  // resolutions.
  config->renderers.clear();
  delete config;
}
