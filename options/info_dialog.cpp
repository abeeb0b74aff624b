// options/info_dialog.cpp: OptionHelpDialog and CardInfoDialog, the
// procedures of "ADV_HELP" and "ADV_3D". Both show the text of the entry
// picked in their list; "&Close" remembers it for the next opening.
#include <windows.h>

#include "options/info_list.h"
#include "options/info_selection.h"
#include "platform/win32/dialog_icon.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"

namespace {

void ShowSelectedInfo(HWND dialog, const InfoDialogKind& kind) {
  if (auto text = SelectedInfoText(GetDlgItem(dialog, kInfoList), kind)) {
    SetDlgItemTextA(dialog, kInfoTextBox, text->c_str());
  }
}

void OnCommand(HWND dialog, WPARAM command, const InfoDialogKind& kind) {
  if (command == IDOK) {
    StoreInfoPosition(kind);
    EndDialog(dialog, 1);
  } else if (command == IDCANCEL) {
    EndDialog(dialog, 0);  // Escape and the close box keep nothing
  } else if (LOWORD(command) == kInfoList && HIWORD(command) == LBN_SELCHANGE) {
    ShowSelectedInfo(dialog, kind);
  }
}

INT_PTR InfoDialog(HWND dialog, UINT message, WPARAM wParam, const InfoDialogKind& kind) {
  switch (message) {
    case WM_INITDIALOG:
      platform::SetDialogIcon(dialog, TheLauncher().instance);
      // Selecting by program reports no change, so the text is shown here.
      FillInfoList(GetDlgItem(dialog, kInfoList), kind);
      ShowSelectedInfo(dialog, kind);
      return TRUE;  // the focus goes to the first tab stop, "&Close"
    case WM_COMMAND:
      OnCommand(dialog, wParam, kind);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK OptionHelpDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return InfoDialog(dialog, message, wParam, kOptionHelpInfo);
}

INT_PTR CALLBACK CardInfoDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return InfoDialog(dialog, message, wParam, kCardInfo);
}

const platform::DialogRegistration<OptionHelpDialog> optionHelp(kOptionHelpInfo.templateName);
const platform::DialogRegistration<CardInfoDialog> cardInfo(kCardInfo.templateName);

}  // namespace
