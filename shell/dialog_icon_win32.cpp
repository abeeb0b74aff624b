// shell/dialog_icon_win32.cpp: SetDialogIcon.
#include "shell/dialog_icon.h"

#include "shell/launcher_state.h"

void SetDialogIcon(HWND dialog) {
  // Loaded from LauncherState's instance; without an icon "ICON" nothing is sent and the dialog
  // keeps its own.
  HICON icon = LoadIconA(static_cast<HINSTANCE>(TheLauncher().instance), "ICON");
  if (icon) SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}
