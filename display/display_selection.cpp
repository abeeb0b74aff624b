// display/display_selection.cpp: BuildDisplayConfig, ApplyDefaultResolutions,
// ReadStoredSelection and DisplayArguments.
#include "display/display_selection.h"

#include <cstdint>
#include <cstdio>

#include "display/renderer_scan.h"
#include "platform/code_page.h"
#include "platform/ui.h"
#include "support/script_lines.h"

namespace {

struct Resolution {
  std::int32_t width;
  std::int32_t height;
};
constexpr std::int32_t kDefaultDepth = 16;
// Software displays prefer the low resolutions, hardware ones 640 x 480.
constexpr Resolution kSoftwarePreferences[] = {{320, 200}, {320, 240}, {512, 384}, {640, 400}, {640, 480}};
constexpr Resolution kHardwarePreferences[] = {{640, 480}, {512, 384}, {800, 600}};

// Takes the first preference ChooseResolution accepts, else leaves the display as it was; a
// software display offering only 640 x 480 and 320 x 240 gets 320 x 240.
template <std::size_t N>
void ChooseFirstOffered(DisplayEntry& display, const Resolution (&preferences)[N]) {
  for (const Resolution& wanted : preferences) {
    if (ChooseResolution(display, wanted.width, wanted.height, kDefaultDepth)) return;
  }
}

// The six script keys, in the order a line is tested against them; each is
// compared over its own length, so "Renderer" never takes a "RenderDll" line.
enum StoredKey { kRenderDll, kRenderer, kCardDesc, kScreenWidth, kScreenHeight, kScreenDepth, kStoredKeys };
struct StoredKeyInfo {
  const char* key;
  std::size_t buffer;  // bytes, terminator included
};
constexpr StoredKeyInfo kStoredKeyInfo[kStoredKeys] = {
    {"RenderDll", 128}, {"Renderer", 128},     {"CardDesc", 128},
    {"ScreenWidth", 64}, {"ScreenHeight", 64}, {"ScreenDepth", 64},
};

struct StoredSelection {
  // Screen values default to 640, 480 and 16, so a script naming a renderer and card but no screen
  // keys still asks for 640 x 480 at 16 bits.
  std::string values[kStoredKeys] = {"", "", "", "640", "480", "16"};
  bool seen[kStoredKeys] = {};

  // Lets reading stop once all six keys were found; a script missing any key is read to its end.
  bool AllSeen() const {
    for (bool one : seen) {
      if (!one) return false;
    }
    return true;
  }

  // A line feeds at most one key, the first matching in enum order; a repeated key overwrites its
  // earlier value until all six are seen.
  void TakeLine(const std::string& line) {
    for (int key = 0; key < kStoredKeys; ++key) {
      if (MatchScriptKey(line, kStoredKeyInfo[key].key, values[key], kStoredKeyInfo[key].buffer)) {
        seen[key] = true;
        return;
      }
    }
  }
};

// Each level is chosen only below a found one: without a RenderDll line the choices stay
// untouched, otherwise chosenRenderer becomes whatever FindRenderer returns, and null ends here.
void ApplyStoredSelection(DisplayConfig& config, const StoredSelection& stored) {
  if (!stored.seen[kRenderDll]) return;
  config.chosenRenderer = FindRenderer(config, stored.values[kRenderDll].c_str());
  RendererEntry* renderer = config.chosenRenderer;
  if (renderer == nullptr) return;
  if (stored.seen[kCardDesc]) ChooseDisplay(*renderer, stored.values[kCardDesc].c_str());
  // Without a CardDesc line the renderer's existing chosen display stays and still receives the
  // stored resolution.
  if (renderer->chosenDisplay == nullptr) return;
  ChooseResolution(*renderer->chosenDisplay, static_cast<std::int32_t>(ScriptInteger(stored.values[kScreenWidth])),
                   static_cast<std::int32_t>(ScriptInteger(stored.values[kScreenHeight])),
                   static_cast<std::int32_t>(ScriptInteger(stored.values[kScreenDepth])));
}

}  // namespace

// Defaults go in before the script, so a stored resolution replaces the default only on the
// display the script names; the script's result is dropped, hence the constant 1.
int BuildDisplayConfig(DisplayConfig& config, const char* directory, const char* scriptName) {
  config.directory = directory ? directory : "";
  platform::WaitCursor wait;
  ScanRenderers(config, config.directory.c_str());
  ApplyDefaultResolutions(config);
  ReadStoredSelection(config, scriptName);
  return 1;
}

void ApplyDefaultResolutions(DisplayConfig& config) {
  for (const auto& renderer : config.renderers) {
    for (const auto& display : renderer->displays) {
      // A display that already has a resolution keeps it.
      if (display->chosenResolution != nullptr) continue;
      // Any nonzero flag, a negative one included, counts as hardware.
      if (display->hardware != 0) {
        ChooseFirstOffered(*display, kHardwarePreferences);
      } else {
        ChooseFirstOffered(*display, kSoftwarePreferences);
      }
    }
  }
}

int ReadStoredSelection(DisplayConfig& config, const char* scriptName) {
  ScriptReader reader;
  // An unreadable script leaves the tree with its default choices.
  if (!reader.Open(scriptName)) return 0;
  StoredSelection stored;
  std::string line;
  while (!stored.AllSeen() && reader.NextLine(line)) stored.TakeLine(line);
  ApplyStoredSelection(config, stored);
  return 1;
}

std::string DisplayArguments(const DisplayConfig& config) {
  const RendererEntry* renderer = config.chosenRenderer;
  // Without a renderer file name and a display renderer name no arguments are produced at all, not
  // even the screen values.
  if (renderer == nullptr || renderer->fileName.empty()) return {};
  const DisplayEntry* display = renderer->chosenDisplay;
  if (display == nullptr || display->rendererName.empty()) return {};
  // The game, a program of the system code page, loads the module by the
  // name it is given here.
  std::string text = "++RenderDll " + platform::SystemCodePageText(renderer->fileName);
  text += " ++CardDesc " + display->cardDesc;
  text += " ++Renderer \"" + display->rendererName + "\"";
  if (const ResolutionEntry* resolution = display->chosenResolution) {
    // The fixed text takes 46 characters and each int at most 11, so 80 bytes with the terminator
    // fit; snprintf would cut rather than overrun.
    char screen[120];
    std::snprintf(screen, sizeof screen, " ++screenwidth %i ++screenheight %i ++screendepth %i",
                  static_cast<int>(resolution->width), static_cast<int>(resolution->height),
                  static_cast<int>(resolution->depth));
    text += screen;
  }
  return text;
}
