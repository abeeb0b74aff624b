// display/display_lists_win32.cpp: FillDisplayLists and SyncDisplayLists
// over real list boxes.
#include "display/display_lists.h"

namespace {

// The entry shown by the selected item, or null.
void* SelectedEntry(HWND list) {
  // LB_ERR means no selection, an empty list included; the data read next is the entry address
  // FillList stored.
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return nullptr;
  LRESULT data = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  return data == LB_ERR ? nullptr : reinterpret_cast<void*>(data);
}

// Selects the item whose stored address equals `entry`, so only an entry of the level the list was
// filled from matches; null, an empty list, no match or a refused selection give false and keep
// the old selection.
bool SelectEntry(HWND list, const void* entry) {
  if (entry == nullptr) return false;
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  if (count < 1) return false;
  for (LRESULT index = 0; index < count; ++index) {
    LRESULT data = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    if (data == LB_ERR) continue;
    if (reinterpret_cast<const void*>(data) == entry) {
      return SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0) != LB_ERR;
    }
  }
  return false;
}

// Its result is ignored: on an empty list nothing gets selected, and SelectedEntry then reports
// null.
void SelectIndex(HWND list, LRESULT index) { SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }

// Rebuilds the list in vector order with each entry's address as item data; items the list box
// refuses are skipped, so the list may be shorter than the vector.
template <typename Entry, typename Label>
void FillList(HWND list, const std::vector<std::unique_ptr<Entry>>& entries, Label label) {
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const auto& entry : entries) {
    std::string text = label(*entry);
    LRESULT index = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (index == LB_ERR || index == LB_ERRSPACE) continue;
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.get()));
  }
}

void FillRenderers(HWND list, const DisplayConfig& config) {
  FillList(list, config.renderers, [](const RendererEntry& entry) { return RendererLabel(entry); });
  // A remembered renderer missing from the list, or none at all, falls back to the first item.
  if (!SelectEntry(list, config.chosenRenderer)) SelectIndex(list, 0);
}

// Without a remembered display the list opens on its last display.
void FillDisplays(HWND list, const RendererEntry& renderer) {
  FillList(list, renderer.displays, [](const DisplayEntry& entry) { return DisplayLabel(entry); });
  if (SelectEntry(list, renderer.chosenDisplay)) return;
  LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  // With three displays the cursor goes to index 2; only if that fails is index 0 tried.
  if (count < 1 || SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(count - 1), 0) == LB_ERR) SelectIndex(list, 0);
}

void FillResolutions(HWND list, const DisplayEntry& display) {
  FillList(list, display.resolutions, [](const ResolutionEntry& entry) { return entry.label; });
  if (!SelectEntry(list, display.chosenResolution)) SelectIndex(list, 0);
}

}  // namespace

// Each lower list is filled from the entry selected one level up, so an unselected level stops the
// fill with the lists below unchanged.
int FillDisplayLists(DisplayConfig& config, HWND renderers, HWND displays, HWND resolutions) {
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

int SyncDisplayLists(DisplayConfig& config, HWND renderers, HWND displays, HWND resolutions) {
  if (renderers == nullptr || displays == nullptr || resolutions == nullptr) return 0;
  bool changed = false;

  auto* renderer = static_cast<RendererEntry*>(SelectedEntry(renderers));
  if (renderer != config.chosenRenderer) {
    config.chosenRenderer = renderer;
    // A null selection is still stored as the choice before this ends the sync, since SelectEntry
    // refuses null.
    if (!SelectEntry(renderers, renderer)) return 0;
    FillDisplays(displays, *renderer);
    changed = true;
  }
  if (renderer == nullptr) return 0;

  auto* display = static_cast<DisplayEntry*>(SelectedEntry(displays));
  // `changed` forces this step after the displays list was refilled, so the resolutions list
  // follows the new display even when its pointer matches.
  if (display != renderer->chosenDisplay || changed) {
    renderer->chosenDisplay = display;
    if (!SelectEntry(displays, display)) return 0;
    FillResolutions(resolutions, *display);
    changed = true;
  }
  if (display == nullptr) return 0;

  auto* resolution = static_cast<ResolutionEntry*>(SelectedEntry(resolutions));
  // Resolutions are never refilled here; the remembered one simply follows the list, a null
  // selection included.
  if (resolution != display->chosenResolution || changed) display->chosenResolution = resolution;
  return 1;
}
