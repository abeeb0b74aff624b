// display/display_config.h: the display tree built from the renderer
// modules (renderer, its displays, their resolutions), the choice held at
// each level, and the labels the Display dialog lists.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Lists hold their entries through unique_ptr: the Display dialog keeps
// entry addresses as list-item data, so entries never move.
struct ResolutionEntry {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t depth = 0;
  std::string label;  // "W x H x D", made once with the entry
};

struct DisplayEntry {
  std::string cardDesc;
  std::string rendererName;
  int hardware = 0;
  std::vector<std::unique_ptr<ResolutionEntry>> resolutions;
  ResolutionEntry* chosenResolution = nullptr;  // into resolutions, or none
};

struct RendererEntry {
  // Bare, as the directory search gave it: UTF-8, like every name the
  // seam gives. The screen, the game's line and the game's script have it
  // in the system code page (platform::SystemCodePageText).
  std::string fileName;
  std::string title;     // the module's string 5; empty without one
  std::vector<std::unique_ptr<DisplayEntry>> displays;
  DisplayEntry* chosenDisplay = nullptr;  // into displays, or none
};

struct DisplayConfig {
  std::string directory;
  std::vector<std::unique_ptr<RendererEntry>> renderers;
  RendererEntry* chosenRenderer = nullptr;  // into renderers, or none
};

// Appends a resolution, its label made from the three numbers.
ResolutionEntry* AddResolution(DisplayEntry& display, std::int32_t width, std::int32_t height, std::int32_t depth);

// Exact, case-sensitive lookups; null when nothing matches (or name is null).
// FindRenderer takes the name as the game's script holds it, in the system
// code page.
RendererEntry* FindRenderer(const DisplayConfig& config, const char* fileName);
DisplayEntry* FindDisplay(const RendererEntry& renderer, const char* cardDesc);
ResolutionEntry* FindResolution(const DisplayEntry& display, std::int32_t width, std::int32_t height,
                                std::int32_t depth);

// Make the match the chosen entry: 1, or 0 leaving the choice as it was.
int ChooseDisplay(RendererEntry& renderer, const char* cardDesc);
int ChooseResolution(DisplayEntry& display, std::int32_t width, std::int32_t height, std::int32_t depth);

// "title (fileName)", or the file name alone when there is no title; in the
// system code page, for the list box.
std::string RendererLabel(const RendererEntry& renderer);
// "rendererName (cardDesc)", parentheses even around empty texts.
std::string DisplayLabel(const DisplayEntry& display);

// Frees the whole tree; null is allowed.
void DestroyDisplayConfig(DisplayConfig* config);
