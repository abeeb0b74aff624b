// options/switch_table.cpp: the switch table and BuildAdvancedArgs.
#include "options/switch_table.h"

// The table's order is the load and store order, while emissionOrder sets the order on the command
// line. For example, Dx6Cmds is fifth here but is emitted seventh. The factory-defaults flag has
// no storedAs, so it is never stored, and its piece comes last.
const SwitchInfo kSwitches[kSwitchCount] = {
    {&LauncherState::disableSound, "Disable Sound", 1050, " +DisableSound 1", 2},
    {&LauncherState::disableMusic, "Disable Music", 1051, " +DisableMusic 1", 1},
    {&LauncherState::disableMovies, "Disable Movies", 1055, " +DisableMovies 1", 3},
    {&LauncherState::disableLightMap, "Disable LightMap", 1056, " +DisableLightMap 1", 4},
    {&LauncherState::disableDx6Cmds, "Disable Dx6Cmds", 1059, " +DisableDx6Cmds 1", 7},
    {&LauncherState::disableFog, "Disable Fog", 1057, " +DisableFog 1", 8},
    {&LauncherState::disableLines, "Disable Lines", 1061, " +DisableLines 1", 9},
    {&LauncherState::disableModelFB, "Disable ModelFB", 1063, " +DisableModelFB 1", 5},
    {&LauncherState::disableJoystick, "Disable Joystick", 1065, " +DisableJoystick 1", 6},
    {&LauncherState::enableOptSurf, "Enable OptSurf", 1052, " +EnableOptSurf 1", 10},
    {&LauncherState::enableTripBuf, "Enable TripBuf", 1058, " +EnableTripBuf 1", 11},
    {&LauncherState::enableTjuncs, "Enable Tjuncs", 1060, " +EnableTjuncs 1", 12},
    {&LauncherState::enableMipSharp, "Enable MipSharp", 1062, " +EnableMipSharp 1", 13},
    {&LauncherState::enablePixDub, "Enable PixDub", 1064, " +EnablePixDub 1", 14},
    {&LauncherState::restoreDefaults, nullptr, 1054, " -config defaults.cfg", 15},
};

std::string BuildAdvancedArgs() {
  const LauncherState& state = TheLauncher();
  std::string args;
  // Each order value from 1 to 15 appears exactly once in the table, so scanning all entries for
  // each order adds every set switch once. For example, with Sound and Music set the result is "
  // +DisableMusic 1 +DisableSound 1".
  for (int order = 1; order <= kSwitchCount; ++order) {
    for (const SwitchInfo& info : kSwitches) {
      // Any nonzero value counts as on, not only 1.
      if (info.emissionOrder == order && state.*info.field != 0) args += info.piece;
    }
  }
  return args;
}
