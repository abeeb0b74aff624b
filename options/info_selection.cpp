// options/info_selection.cpp: StoredInfoPosition and StoreInfoPosition.
#include "options/info_selection.h"

#include "support/settings_store.h"

std::uint32_t StoredInfoPosition(const InfoDialogKind& kind) {
  SettingsStore* settings = TheLauncher().settings;
  // Falls back to 0, the first list position, when no value is stored or there is no store.
  return settings ? settings->GetInt(kind.storedAs, 0) : 0;
}

void StoreInfoPosition(const InfoDialogKind& kind) {
  const LauncherState& state = TheLauncher();
  // Stores the last picked position even when that entry had no text; does nothing without a
  // store.
  if (state.settings) state.settings->SetInt(kind.storedAs, state.*kind.selection);
}
