// options/detail_level.cpp: when to ask for the detail level, what the
// choice means, and the pieces it gives.
#include "options/detail_level.h"

#include <cstdio>

#include "platform/ui.h"
#include "state/launcher_state.h"

std::intptr_t ChooseDetailLevel(platform::WindowHandle owner) {
  return platform::RunDialog(TheLauncher().instance, "DETAIL", owner);
}

// Example: gameRuns 3, launcherRuns 2 and restoreDefaults 0 give false; either count below 1, or a
// set factory-defaults flag, gives true.
bool DetailLevelNeeded() {
  const LauncherState& state = TheLauncher();
  return state.gameRuns < 1 || state.launcherRuns < 1 || state.restoreDefaults != 0;
}

std::string DetailArguments() {
  const LauncherState& state = TheLauncher();
  // Only PickDetailLevel sets detailChosen, so a run without a pick adds nothing to the command
  // line.
  if (!state.detailChosen) return {};
  char pieces[64];
  // Example: level 2 gives " ++globaldetail 2 ++Sound16Bit 1", and level 0 gives "... 0
  // ++Sound16Bit 0". 64 bytes hold even the longest int.
  std::snprintf(pieces, sizeof pieces, " ++globaldetail %i ++Sound16Bit %i", static_cast<int>(state.detailLevel),
                state.detailLevel != 0 ? 1 : 0);
  return pieces;
}

bool PickDetailLevel(int command) {
  LauncherState& state = TheLauncher();
  switch (command) {
    case kDetailLowButton: state.detailLevel = 0; break;
    case kDetailMediumButton: state.detailLevel = 1; break;
    case kDetailHighButton: state.detailLevel = 2; break;
    // Escape and every other command leave the level and the flag untouched, which keeps the
    // dialog open.
    default: return false;
  }
  state.detailChosen = 1;
  return true;
}
