// options/extra_params_dialog_rules.cpp: loading and saving the extra
// parameters from the Advanced options dialog.
#include "options/extra_params_dialog_rules.h"

#include "options/extra_params.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

bool ReloadExtraParamsForDialog() {
  LauncherState& state = TheLauncher();
  if (state.settings == nullptr) return false;
  state.alwaysExtraParams = state.settings->GetInt("Save Commands", 0);
  // With the flag clear the text typed earlier in this run stays.
  if (state.alwaysExtraParams) state.extraParams = ReadStoredExtraParams();
  return true;
}

void TakeExtraParamsText(const std::string& text) {
  TheLauncher().extraParams = text.substr(0, kExtraParamsDialogLimit);
}

void SaveExtraParamsChoice(bool always) {
  LauncherState& state = TheLauncher();
  if (state.settings == nullptr) return;
  state.alwaysExtraParams = always ? 1 : 0;
  state.settings->SetInt("Save Commands", state.alwaysExtraParams);
  // A cleared flag leaves the old "Commands" in place; it is simply not read.
  if (always) state.settings->SetString("Commands", state.extraParams.c_str());
}
