// tests/unit/switch_table_test.cpp: the fifteen switches, written out here
// once more by hand, against the switch table and the option-help entries,
// so that a swapped or mistyped row fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "options/info_entries.h"
#include "options/switch_table.h"
#include "state/launcher_state.h"

namespace {

// One row per switch, restated by hand so the test does not read its expectations from the table
// it checks; the array below holds the rows in the same order as kSwitches.
struct ExpectedSwitch {
  // A pointer to member, applied to TheLauncher() with .* further down, so a row that names the
  // wrong LauncherState field sets the wrong switch.
  std::uint32_t LauncherState::*field;
  const char* storedAs;  // null: never stored
  int control;
  const char* helpLabel;  // its entry in the option help
  unsigned helpString;
  const char* piece;
  // A 1-based slot in the text BuildAdvancedArgs builds: disableMusic is 1, so its piece comes
  // first, and restoreDefaults is 15, so it comes last.
  int emissionOrder;
};

// In load and store order.
const ExpectedSwitch kExpected[] = {
    {&LauncherState::disableSound, "Disable Sound", 1050, "Disable sound", 38, " +DisableSound 1", 2},
    {&LauncherState::disableMusic, "Disable Music", 1051, "Disable music", 39, " +DisableMusic 1", 1},
    {&LauncherState::disableMovies, "Disable Movies", 1055, "Disable movies ", 40, " +DisableMovies 1", 3},
    {&LauncherState::disableLightMap, "Disable LightMap", 1056, "Disable light mapping", 41, " +DisableLightMap 1", 4},
    {&LauncherState::disableDx6Cmds, "Disable Dx6Cmds", 1059, "Disable DirectX6 commands", 45, " +DisableDx6Cmds 1", 7},
    {&LauncherState::disableFog, "Disable Fog", 1057, "Disable fog", 42, " +DisableFog 1", 8},
    {&LauncherState::disableLines, "Disable Lines", 1061, "Disable line systems", 43, " +DisableLines 1", 9},
    {&LauncherState::disableModelFB, "Disable ModelFB", 1063, "Disable model full brights", 44, " +DisableModelFB 1", 5},
    {&LauncherState::disableJoystick, "Disable Joystick", 1065, "Disable joysticks", 46, " +DisableJoystick 1", 6},
    {&LauncherState::enableOptSurf, "Enable OptSurf", 1052, "Enable optimized surface", 47, " +EnableOptSurf 1", 10},
    {&LauncherState::enableTripBuf, "Enable TripBuf", 1058, "Enable triple buffering", 49, " +EnableTripBuf 1", 11},
    {&LauncherState::enableTjuncs, "Enable Tjuncs", 1060, "Enable poly gap fixing", 48, " +EnableTjuncs 1", 12},
    {&LauncherState::enableMipSharp, "Enable MipSharp", 1062, "Enable mipmap sharpening", 50, " +EnableMipSharp 1", 13},
    {&LauncherState::enablePixDub, "Enable PixDub", 1064, "Enable software pixel doubling", 51, " +EnablePixDub 1", 14},
    {&LauncherState::restoreDefaults, nullptr, 1054, "Restore factory defaults", 52, " -config defaults.cfg", 15},
};
// A row that is added or dropped fails at compile time instead of letting the loops below read
// past one of the two arrays.
static_assert(sizeof kExpected / sizeof kExpected[0] == kSwitchCount);

// Building a std::string from a null pointer is undefined, so a null storedAs (only the
// restoreDefaults row) becomes a placeholder; two rows then compare equal only when both are null
// or both hold the same text.
std::string Text(const char* text) { return text ? text : "(never stored)"; }

// The help id the option help shows for an entry label; 0 when absent.
unsigned HelpStringOf(const char* label) {
  // A linear scan by label where the first match wins; every expected id lies between 38 and 52,
  // so the 0 returned for a missing label always fails the comparison.
  for (int i = 0; i < kOptionHelpInfo.entryCount; ++i) {
    if (std::strcmp(kOptionHelpInfo.entries[i].label, label) == 0) return kOptionHelpInfo.entries[i].stringId;
  }
  return 0;
}

// Rows are compared by index, so a swap in kSwitches fails even when every row holds valid values.
TEST(SwitchTable, EveryRowHoldsItsFieldStoredValueCheckBoxHelpAndPiece) {
  for (int i = 0; i < kSwitchCount; ++i) {
    const ExpectedSwitch& want = kExpected[i];
    const SwitchInfo& got = kSwitches[i];
    SCOPED_TRACE("row " + std::to_string(i) + ", " + want.piece);
    EXPECT_TRUE(got.field == want.field) << "another LauncherState field";
    EXPECT_EQ(Text(got.storedAs), Text(want.storedAs));
    EXPECT_EQ(got.control, want.control);
    EXPECT_EQ(got.piece, std::string(want.piece));
    EXPECT_EQ(got.emissionOrder, want.emissionOrder);
    // The help entry is found by its label, not by the row index, because the option help keeps
    // its own order.
    EXPECT_EQ(HelpStringOf(want.helpLabel), want.helpString) << "help entry \"" << want.helpLabel << "\"";
  }
}

// Each switch alone sends its own piece; all of them send the pieces in
// their emission order.
TEST(SwitchTable, PiecesReachTheCommandLineInEmissionOrder) {
  // Slot emissionOrder - 1 receives each piece; orders 1 to 15 each appear once in kExpected, so
  // every slot is filled.
  std::string all[kSwitchCount];
  for (const ExpectedSwitch& want : kExpected) {
    ResetLauncherState();
    // With only this field set to 1, the output must be exactly this one piece, which shows that
    // no other switch adds text.
    TheLauncher().*want.field = 1;
    EXPECT_EQ(BuildAdvancedArgs(), want.piece);
    all[want.emissionOrder - 1] = want.piece;
  }
  std::string expected;
  for (const std::string& piece : all) expected += piece;
  ResetLauncherState();
  // With every switch on, the expected text starts " +DisableMusic 1 +DisableSound 1
  // +DisableMovies 1" and ends " -config defaults.cfg".
  for (const ExpectedSwitch& want : kExpected) TheLauncher().*want.field = 1;
  EXPECT_EQ(BuildAdvancedArgs(), expected);
  // Reset again so that no switch stays on for the tests that run after this one.
  ResetLauncherState();
}

}  // namespace
