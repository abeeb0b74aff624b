// options/info_list.cpp: the information dialogs' list over the platform's
// list boxes.
#include "options/info_list.h"

#include <cstdint>

#include "options/info_selection.h"
#include "options/info_text.h"
#include "platform/list_box.h"

int AddInfoEntry(platform::WindowHandle list, const char* label, unsigned stringId) {
  if (list == nullptr) return 0;
  // A sorted list answers with the alphabetical place, not the last one.
  std::intptr_t position = platform::AddListItem(list, label);
  if (position < 0) return 0;
  return platform::SetListItemData(list, position, stringId) ? 1 : 0;
}

int FillInfoList(platform::WindowHandle list, const InfoDialogKind& kind) {
  if (list == nullptr) return 0;
  platform::ClearList(list);
  for (int i = 0; i < kind.entryCount; ++i) AddInfoEntry(list, kind.entries[i].label, kind.entries[i].stringId);
  // A position beyond the end selects nothing; the box then stays empty.
  platform::SelectListItem(list, StoredInfoPosition(kind));
  return 1;
}

std::optional<std::string> SelectedInfoText(platform::WindowHandle list, const InfoDialogKind& kind) {
  if (list == nullptr) return std::nullopt;
  std::intptr_t position = platform::ListSelection(list);
  if (position == platform::kListError) return std::nullopt;
  std::intptr_t stringId = platform::ListItemData(list, position);
  if (stringId == platform::kListError) return std::nullopt;
  return SelectInfoEntry(kind, static_cast<std::uint32_t>(position), static_cast<unsigned>(stringId));
}
