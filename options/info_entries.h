// options/info_entries.h: the entries of the two information dialogs, the
// option help "ADV_HELP" and the 3D-card notes "ADV_3D", and what each
// dialog keeps.
#pragma once

#include <cstdint>

#include "state/launcher_state.h"

// A list entry: its label and the string-table id of the text it shows.
struct InfoEntry {
  const char* label;
  unsigned stringId;
};

struct InfoDialogKind {
  const char* templateName;
  const char* storedAs;  // settings value of the position selected at "&Close"
  const InfoEntry* entries;  // in adding order
  int entryCount;
  std::uint32_t LauncherState::*selection;  // the position it showed last
};

// The option help: an unsorted list, so positions are the adding order.
extern const InfoDialogKind kOptionHelpInfo;
// The 3D-card notes: the list sorts its labels, so positions count in
// alphabetical order, not in adding order.
extern const InfoDialogKind kCardInfo;

// Controls of both information dialogs.
constexpr int kInfoTextBox = 1070;
constexpr int kInfoList = 1072;
