// display/display_opening.cpp: OpenDisplayDialog.
#include "display/display_opening.h"

#include <new>

#include "display/display_config.h"
#include "display/display_selection.h"
#include "platform/ui.h"
#include "state/launcher_state.h"

std::intptr_t OpenDisplayDialog(platform::WindowHandle owner) {
  LauncherState& state = TheLauncher();
  if (state.displayWarned == 0) {
    if (ShowMessage(owner, kMessageDisplayWarning, kLauncherCaption, platform::kBoxOkCancel) != platform::kAnswerOk)
      return 0;
    state.displayWarned = 1;
  }
  // Built once per run: an empty tree stays, so later clicks do not scan again.
  if (state.display == nullptr) {
    try {
      state.display = new DisplayConfig;
      // The modules are asked in another process while this thread serves
      // the windows; the player's input waits for the dialog.
      platform::BusyWindow busy(owner);
      BuildDisplayConfig(*state.display, "", "autoexec.cfg");
    } catch (const std::bad_alloc&) {
      // Without memory for the tree the dialog is not opened, as when it
      // cannot be created: no choice is made, and a later click tries again.
      if (state.display != nullptr) DestroyDisplayConfig(state.display);
      state.display = nullptr;
      state.displayChosen = 0;
      return 0;
    }
  }
  if (state.display->renderers.empty()) {
    ShowMessage(owner, kMessageNoRenderers, kLauncherCaption, platform::kBoxOk | platform::kBoxIconExclamation);
    return 0;
  }
  std::intptr_t result = platform::RunDialog(state.instance, kDisplayTemplate, owner);
  // A template that cannot be created (-1) counts as no choice made.
  state.displayChosen = result == 1 ? 1 : 0;
  return result == 1 ? 1 : 0;
}
