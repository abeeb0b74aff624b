// platform/win32/dialog_registry.h: ties dialog template names to their
// procedures, so that platform::RunDialog can run any dialog by name. Each
// front-end file registers its own dialog with a static DialogRegistration.
#pragma once

#include <windows.h>

namespace platform {

void RegisterDialogProcedure(const char* templateName, DLGPROC procedure);
DLGPROC FindDialogProcedure(const char* templateName);

// Windows calls a dialog procedure from USER32's frames, and the i686
// compiler's unwind tables cannot carry an exception through them: one
// that leaves a procedure ends the program. Each procedure runs inside
// this guard instead. The steps that can fail (an allocation) turn that
// into their own failure path; anything left ends a dialog that could not
// be set up with -1, the value of a dialog that could not be created, and
// leaves any later message undone.
template <DLGPROC procedure>
INT_PTR CALLBACK ContainedDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  try {
    return procedure(dialog, message, wParam, lParam);
  } catch (...) {
    if (message == WM_INITDIALOG) EndDialog(dialog, -1);
    return FALSE;
  }
}

// Registers `procedure`, inside the guard, for the template.
template <DLGPROC procedure>
struct DialogRegistration {
  explicit DialogRegistration(const char* templateName) {
    RegisterDialogProcedure(templateName, ContainedDialogProcedure<procedure>);
  }
};

}  // namespace platform
