// shell/dialog_icon.h: every dialog of the Launcher shows the icon "ICON".
#pragma once

#include <windows.h>

// Makes the program's icon "ICON" the dialog's big icon, when it loads.
void SetDialogIcon(HWND dialog);
