// shell/launcher_release.cpp: ReleaseLauncherState.
#include "shell/launcher_release.h"

#include "display/display_config.h"
#include "shell/backdrop.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

void ReleaseLauncherState() {
  LauncherState& state = TheLauncher();
  ReleaseBackdrop();
  // The settings are null when opening them failed or an earlier release already cleared them; the
  // store is closed before it is deleted.
  if (state.settings) {
    state.settings->Close();
    delete state.settings;
    state.settings = nullptr;
  }
  DestroyDisplayConfig(state.display);
  state.display = nullptr;
}
