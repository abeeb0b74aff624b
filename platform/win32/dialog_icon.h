// platform/win32/dialog_icon.h: every dialog of the Launcher shows the icon
// "ICON" of the Launcher's module.
#pragma once

#include <windows.h>

#include "platform/handles.h"

namespace platform {

// Makes the icon "ICON" of `module` the dialog's big icon, when it loads.
void SetDialogIcon(HWND dialog, ModuleHandle module);

}  // namespace platform
