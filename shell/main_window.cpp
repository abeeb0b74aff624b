// shell/main_window.cpp: MainWindowProc, the procedure of the main window
// "TARVODEMO". It ends with 1 (play), 5 (multiplayer) or 0 (quit).
#include "shell/main_window.h"

#include <windows.h>

#include "display/display_opening.h"
#include "options/advanced_options.h"
#include "platform/win32/dialog_registry.h"
#include "shell/dialog_icon.h"
#include "shell/launcher_run.h"

namespace {

// Commands match on the whole parameter, so only notification code 0 acts.
BOOL OnCommand(HWND window, WPARAM command) {
  switch (command) {
    case kPlayButton: EndDialog(window, kMainWindowPlay); return TRUE;
    case kMultiplayerButton: EndDialog(window, kMainWindowMultiplayer); return TRUE;
    case kQuitButton: EndDialog(window, 0); return TRUE;
    case kAdvancedButton: OpenAdvancedOptions(window); return TRUE;
    case kDisplayButton:
      OpenDisplayDialog(window);
      // The dialog may have covered the picture.
      InvalidateRect(window, nullptr, FALSE);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SetDialogIcon(window);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(window, wParam);
  }
  return FALSE;
}

const platform::DialogRegistration registration("TARVODEMO", MainWindowProc);

}  // namespace
