// platform/win32/dialog_icon.cpp: SetDialogIcon.
#include "platform/win32/dialog_icon.h"

namespace platform {

void SetDialogIcon(HWND dialog, ModuleHandle module) {
  HICON icon = LoadIconA(static_cast<HINSTANCE>(module), "ICON");
  // Without an "ICON" resource the dialog keeps the icon the system gives it, and nothing is
  // reported.
  if (icon) SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

}  // namespace platform
