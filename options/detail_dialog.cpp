// options/detail_dialog.cpp: the procedure of the "DETAIL" dialog. It can
// only be left by picking a level: Escape and every other command do nothing.
#include <windows.h>

#include "options/detail_level.h"
#include "platform/win32/dialog_icon.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"

namespace {

INT_PTR CALLBACK DetailDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      platform::SetDialogIcon(dialog, TheLauncher().instance);
      return TRUE;  // the focus goes to the first tab stop, "Select &Medium Detail"
    case WM_COMMAND:
      if (PickDetailLevel(static_cast<int>(wParam))) EndDialog(dialog, 1);
      return TRUE;
  }
  return FALSE;
}

const platform::DialogRegistration<DetailDialog> registration("DETAIL");

}  // namespace
