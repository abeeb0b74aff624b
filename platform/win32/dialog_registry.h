// platform/win32/dialog_registry.h: ties dialog template names to their
// procedures, so that platform::RunDialog can run any dialog by name. Each
// front-end file registers its own dialog with a static DialogRegistration.
#pragma once

#include <windows.h>

namespace platform {

void RegisterDialogProcedure(const char* templateName, DLGPROC procedure);
DLGPROC FindDialogProcedure(const char* templateName);

struct DialogRegistration {
  DialogRegistration(const char* templateName, DLGPROC procedure) {
    RegisterDialogProcedure(templateName, procedure);
  }
};

}  // namespace platform
