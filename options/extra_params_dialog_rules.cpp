// options/extra_params_dialog_rules.cpp: saving the extra parameters from
// the Advanced options dialog.
#include "options/extra_params_dialog_rules.h"

#include "options/extra_params.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

void TakeExtraParamsText(const std::string& text) {
  TheLauncher().extraParams = text.substr(0, kExtraParamsMaxChars);
}

void SaveExtraParamsChoice(bool always) {
  LauncherState& state = TheLauncher();
  if (state.settings == nullptr) return;
  state.alwaysExtraParams = always ? 1 : 0;
  state.settings->SetInt("Save Commands", state.alwaysExtraParams);
  // A cleared flag leaves the old "Commands" in place; it is simply not read.
  if (always) state.settings->SetString("Commands", state.extraParams.c_str());
}
