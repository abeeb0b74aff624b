// display/display_dialog.cpp: the procedure of the "DISPLAY" dialog. It
// works on the Launcher's display tree; every selection change goes into
// the tree at once, OK ends with 1 and Cancel with 0 and no renderer chosen.
#include <windows.h>

#include "display/display_config.h"
#include "display/display_lists.h"
#include "display/display_opening.h"
#include "platform/win32/dialog_icon.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"

namespace {

void WithLists(HWND dialog,
               int (*operation)(DisplayConfig&, platform::WindowHandle, platform::WindowHandle, platform::WindowHandle)) {
  DisplayConfig* config = TheLauncher().display;
  if (config == nullptr) return;
  // The result is not needed: a level left without selection simply stays so.
  operation(*config, GetDlgItem(dialog, kRendererList), GetDlgItem(dialog, kDisplayList),
            GetDlgItem(dialog, kResolutionList));
}

// Commands match on the whole parameter; only a list's selection change is
// taken by its notification code, whichever list sent it.
void OnCommand(HWND dialog, WPARAM command) {
  if (command == IDOK) {
    WithLists(dialog, SyncDisplayLists);
    EndDialog(dialog, 1);
  } else if (command == IDCANCEL) {
    if (DisplayConfig* config = TheLauncher().display) config->chosenRenderer = nullptr;
    EndDialog(dialog, 0);
  } else if (HIWORD(command) == LBN_SELCHANGE) {
    WithLists(dialog, SyncDisplayLists);
  }
}

INT_PTR CALLBACK DisplayDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      platform::SetDialogIcon(dialog, TheLauncher().instance);
      WithLists(dialog, FillDisplayLists);
      WithLists(dialog, SyncDisplayLists);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, wParam);
      return TRUE;
  }
  return FALSE;
}

const platform::DialogRegistration<DisplayDialog> registration(kDisplayTemplate);

}  // namespace
