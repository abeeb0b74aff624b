// options/extra_params_dialog.cpp: LoadExtraParamsIntoDialog and
// SaveExtraParamsFromDialog over the dialog's check box.
#include "options/extra_params_dialog.h"

#include <windows.h>

#include "options/advanced_options.h"
#include "options/extra_params.h"
#include "options/extra_params_dialog_rules.h"
#include "state/launcher_state.h"

void LoadExtraParamsIntoDialog(platform::WindowHandle dialog) {
  // Without a store, LoadExtraParams changes nothing, so the box keeps its template state and
  // extraParams keeps this run's text.
  if (dialog == nullptr || LoadExtraParams() == ExtraParamsLoad::kNoSettingsStore) return;
  CheckDlgButton(static_cast<HWND>(dialog), kAlwaysExtraParamsBox,
                 TheLauncher().alwaysExtraParams ? BST_CHECKED : BST_UNCHECKED);
}

void SaveExtraParamsFromDialog(platform::WindowHandle dialog) {
  if (dialog == nullptr) return;
  // Must follow TakeExtraParamsText so that "Commands" receives the new text.
  // SaveExtraParamsChoice also does nothing when there is no store.
  SaveExtraParamsChoice(IsDlgButtonChecked(static_cast<HWND>(dialog), kAlwaysExtraParamsBox) == BST_CHECKED);
}
