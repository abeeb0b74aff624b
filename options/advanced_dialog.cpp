// options/advanced_dialog.cpp: AdvancedOptionsDialog, the procedure of the
// "ADVANCED" dialog. OK takes the fifteen boxes and the extra parameters;
// Cancel takes nothing.
#include <windows.h>

#include <string>

#include "options/advanced_options.h"
#include "options/extra_params.h"
#include "options/extra_params_dialog.h"
#include "options/extra_params_dialog_rules.h"
#include "options/info_entries.h"
#include "options/switch_table.h"
#include "platform/ui.h"
#include "platform/win32/dialog_icon.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"

namespace {

void ShowChoices(HWND dialog) {
  const LauncherState& state = TheLauncher();
  for (const SwitchInfo& info : kSwitches)
    CheckDlgButton(dialog, info.control, state.*info.field != 0 ? BST_CHECKED : BST_UNCHECKED);
  SetDlgItemTextA(dialog, kExtraParamsEdit, state.extraParams.c_str());
}

void TakeChoices(HWND dialog) {
  char text[kExtraParamsMaxChars + 1];
  if (GetDlgItemTextA(dialog, kExtraParamsEdit, text, sizeof text) == 0) text[0] = '\0';
  TakeExtraParamsText(text);
  SaveExtraParamsFromDialog(dialog);
  // Only 0 or 1 is kept, whatever number the switch held before.
  LauncherState& state = TheLauncher();
  for (const SwitchInfo& info : kSwitches)
    state.*info.field = IsDlgButtonChecked(dialog, info.control) == BST_CHECKED ? 1 : 0;
}

// Commands match on the whole parameter, so only clicks (notification 0)
// act; the edit box's notifications match nothing.
void OnCommand(HWND dialog, WPARAM command) {
  switch (command) {
    case IDOK:
      TakeChoices(dialog);
      EndDialog(dialog, 1);
      break;
    case IDCANCEL:
      EndDialog(dialog, 0);
      break;
    case kOptionHelpButton:
      platform::RunDialog(TheLauncher().instance, kOptionHelpInfo.templateName, dialog);
      break;
    case kCardInfoButton:
      platform::RunDialog(TheLauncher().instance, kCardInfo.templateName, dialog);
      break;
  }
}

INT_PTR CALLBACK AdvancedOptionsDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      platform::SetDialogIcon(dialog, TheLauncher().instance);
      // The box refuses (with the system's beep) typing or pasting past what
      // OK keeps, so the text the player sees is the text launched.
      SendMessageA(GetDlgItem(dialog, kExtraParamsEdit), EM_LIMITTEXT, kExtraParamsMaxChars, 0);
      // The reload comes first: the edit box shows the text it settles on.
      LoadExtraParamsIntoDialog(dialog);
      ShowChoices(dialog);
      return TRUE;  // the focus goes to the first tab stop, "Disable sound"
    case WM_COMMAND:
      OnCommand(dialog, wParam);
      return TRUE;
  }
  return FALSE;
}

const platform::DialogRegistration<AdvancedOptionsDialog> registration("ADVANCED");

}  // namespace
