// state/launcher_state.cpp: the Launcher's record and ShowMessage.
#include "state/launcher_state.h"

#include <cstring>

#include "platform/ui.h"

LauncherState& TheLauncher() {
  static LauncherState state;
  return state;
}

void ResetLauncherState() { TheLauncher() = LauncherState{}; }

int ShowMessage(platform::WindowHandle owner, unsigned stringId, const char* caption, unsigned style) {
  // The system may clear the buffer of a string it cannot find, so the
  // fallback text is only put in when nothing was loaded.
  char text[250];
  if (platform::LoadResourceString(TheLauncher().instance, stringId, text, sizeof text) <= 0)
    std::strcpy(text, "Error.");
  return platform::ShowMessageBox(owner, text, caption, style);
}
