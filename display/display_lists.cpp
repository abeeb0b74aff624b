// display/display_lists.cpp: FillDisplayLists and SyncDisplayLists.
#include "display/display_lists.h"

#include <string>

#include "platform/list_box.h"

namespace {

using platform::WindowHandle;

// The entry shown by the selected item, or null.
void* SelectedEntry(WindowHandle list) {
  // The item data is the entry pointer that FillList stored. A missing selection or unreadable
  // data both give null, which callers treat as "nothing chosen at this level".
  std::intptr_t index = platform::ListSelection(list);
  if (index == platform::kListError) return nullptr;
  std::intptr_t data = platform::ListItemData(list, index);
  return data == platform::kListError ? nullptr : reinterpret_cast<void*>(data);
}

// Items are matched by stored pointer, not by label. False on a null entry, an empty list or no
// match, so each caller can fall back to a default item.
bool SelectEntry(WindowHandle list, const void* entry) {
  if (entry == nullptr) return false;
  std::intptr_t count = platform::ListItemCount(list);
  if (count < 1) return false;
  for (std::intptr_t index = 0; index < count; ++index) {
    std::intptr_t data = platform::ListItemData(list, index);
    if (data == platform::kListError) continue;
    if (reinterpret_cast<const void*>(data) == entry) return platform::SelectListItem(list, index);
  }
  return false;
}

template <typename Entry, typename Label>
void FillList(WindowHandle list, const std::vector<std::unique_ptr<Entry>>& entries, Label label) {
  platform::ClearList(list);
  for (const auto& entry : entries) {
    std::string text = label(*entry);
    std::intptr_t index = platform::AddListItem(list, text.c_str());
    // A refused item gets no data, so SelectEntry and SelectedEntry can never land on it.
    if (index < 0) continue;  // refused: the item is left out
    platform::SetListItemData(list, index, reinterpret_cast<std::intptr_t>(entry.get()));
  }
}

void FillRenderers(WindowHandle list, const DisplayConfig& config) {
  FillList(list, config.renderers, [](const RendererEntry& entry) { return RendererLabel(entry); });
  // If the remembered renderer is not listed, the first item is selected instead.
  if (!SelectEntry(list, config.chosenRenderer)) platform::SelectListItem(list, 0);
}

// Without a remembered display the list opens on its last display.
void FillDisplays(WindowHandle list, const RendererEntry& renderer) {
  FillList(list, renderer.displays, [](const DisplayEntry& entry) { return DisplayLabel(entry); });
  if (SelectEntry(list, renderer.chosenDisplay)) return;
  std::intptr_t count = platform::ListItemCount(list);
  // If the list is empty or selecting the last item fails, item 0 is tried. On an empty list that
  // also fails and leaves no selection.
  if (count < 1 || !platform::SelectListItem(list, count - 1)) platform::SelectListItem(list, 0);
}

void FillResolutions(WindowHandle list, const DisplayEntry& display) {
  FillList(list, display.resolutions, [](const ResolutionEntry& entry) { return entry.label; });
  if (!SelectEntry(list, display.chosenResolution)) platform::SelectListItem(list, 0);
}

}  // namespace

// The lists are filled top-down, each from the selection just made above it. The first level that
// has nothing selected returns 0 and leaves the lists below it untouched. No choice in the tree is
// written here; SyncDisplayLists does that.
int FillDisplayLists(DisplayConfig& config, WindowHandle renderers, WindowHandle displays, WindowHandle resolutions) {
  if (renderers == nullptr || displays == nullptr || resolutions == nullptr) return 0;
  FillRenderers(renderers, config);
  auto* renderer = static_cast<RendererEntry*>(SelectedEntry(renderers));
  if (renderer == nullptr) return 0;
  FillDisplays(displays, *renderer);
  auto* display = static_cast<DisplayEntry*>(SelectedEntry(displays));
  if (display == nullptr) return 0;
  FillResolutions(resolutions, *display);
  return 1;
}

int SyncDisplayLists(DisplayConfig& config, WindowHandle renderers, WindowHandle displays, WindowHandle resolutions) {
  if (renderers == nullptr || displays == nullptr || resolutions == nullptr) return 0;

  auto* renderer = static_cast<RendererEntry*>(SelectedEntry(renderers));
  // The list selection is written into the tree before the check for null. So an empty renderer
  // selection clears the chosen renderer.
  bool changed = renderer != config.chosenRenderer;
  config.chosenRenderer = renderer;
  if (renderer == nullptr) return 0;
  // The display list is refilled only when the renderer changes, so a display the user just picked
  // is not replaced.
  if (changed) FillDisplays(displays, *renderer);

  // A refilled display list needs its resolutions refilled even when it
  // opens on the display remembered before.
  auto* display = static_cast<DisplayEntry*>(SelectedEntry(displays));
  changed = changed || display != renderer->chosenDisplay;
  renderer->chosenDisplay = display;
  if (display == nullptr) return 0;
  if (changed) FillResolutions(resolutions, *display);

  // Every call writes the resolution selection into the tree, null included, with no check for a
  // change.
  display->chosenResolution = static_cast<ResolutionEntry*>(SelectedEntry(resolutions));
  return 1;
}
