// shell/launcher_run.cpp: start-up, main loop and end of the Launcher.
#include "shell/launcher_run.h"

#include <cstdint>
#include <limits>
#include <new>

#include "options/extra_params.h"
#include "options/switch_table.h"
#include "platform/library_search.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "shell/config_script.h"
#include "shell/game_launch.h"
#include "shell/launcher_release.h"
#include "shell/program_folder.h"
#include "shell/single_copy.h"
#include "shell/start_flags.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

namespace {

bool OpenSettings(LauncherState& state) {
  state.settings = new (std::nothrow) SettingsStore;
  if (state.settings == nullptr) return false;
  if (state.settings->Open("Corvath Productions", "Tarvo Demo", "1.0", nullptr, platform::kRegistryLocalMachine,
                           nullptr))
    return true;
  delete state.settings;
  state.settings = nullptr;
  return false;
}

// The stored numbers, read at start and written at the end in this order.
void LoadStoredNumbers(LauncherState& state) {
  SettingsStore& settings = *state.settings;
  state.displayWarned = settings.GetInt("Display Warned", 0);
  state.launcherRuns = static_cast<std::int32_t>(settings.GetInt("Num Launcher Runs", 0));
  for (const SwitchInfo& info : kSwitches) {
    if (info.storedAs) state.*info.field = settings.GetInt(info.storedAs, 0);
  }
}

void SaveStoredNumbers(const LauncherState& state) {
  SettingsStore& settings = *state.settings;
  settings.SetInt("Display Warned", state.displayWarned);
  settings.SetInt("Num Launcher Runs", static_cast<std::uint32_t>(state.launcherRuns));
  for (const SwitchInfo& info : kSwitches) {
    if (info.storedAs) settings.SetInt(info.storedAs, state.*info.field);
  }
}

// One more run, except at the largest count: wrapping to a negative count
// would read as "never ran" and ask for a detail level at every launch.
std::int32_t RaisedRunCount(std::int32_t runs) {
  return runs == std::numeric_limits<std::int32_t>::max() ? runs : runs + 1;
}

// The start flags decide the first pass only; later passes show the main
// window.
void RunMainLoop(const char* commandLine, StartFlags flags) {
  for (;;) {
    std::intptr_t result;
    if (flags.startMultiplayer) {
      result = kMainWindowMultiplayer;
    } else if (flags.startGame) {
      result = kMainWindowPlay;
    } else {
      result = platform::RunDialog(TheLauncher().instance, "TARVODEMO", nullptr);
    }
    flags = StartFlags{};
    if (result != kMainWindowPlay && result != kMainWindowMultiplayer) return;
    if (LaunchGame(commandLine, result == kMainWindowMultiplayer)) return;
  }
}

int RunLauncherSteps(platform::ModuleHandle instance, const char* commandLine) {
  LauncherState& state = TheLauncher();
  state.instance = instance;
  if (!OpenSettings(state)) {
    // Ending without a word would look like a program that does not start.
    ShowMessage(nullptr, kMessageSettingsUnavailable, kLauncherCaption,
                platform::kBoxOk | platform::kBoxIconExclamation);
    return 0;
  }
  state.settings->SetString("Version", "2.1");
  LoadStoredNumbers(state);

  // Everything from here on reads files named relative to the current
  // folder: the one beside the Launcher, wherever it was started from.
  EnterProgramFolder();

  // The pointers are loaded by the main window when it is first set up
  // (LoadLinkCursors): a run that goes straight to the game never needs
  // them, and loading one brings up the display driver.
  LoadExtraParams();
  ScanGameConfig("autoexec.cfg");
  StartFlags flags = DeriveStartFlags(commandLine);

  RunMainLoop(commandLine, flags);

  state.launcherRuns = RaisedRunCount(state.launcherRuns);
  SaveStoredNumbers(state);
  ReleaseLauncherState();
  return 1;
}

}  // namespace

// The steps that can run out of memory turn that into their own failure
// path (the settings message, message 6, a window without its picture, a
// Display dialog that does not open). Anything left would end the program
// through the runtime's abort box; the run stops instead, as a start that
// cannot go on does, and leaves nothing open.
int RunLauncher(platform::ModuleHandle instance, const char* commandLine) {
  // Renderer modules are loaded by full path; every other library by name
  // comes from the program's and the system's folders, never from the
  // current folder.
  platform::KeepCurrentFolderOutOfLibrarySearch();
  platform::InstanceLock lock = nullptr;
  int code = 0;
  try {
    // The lock stays held for the whole run: a copy started meanwhile brings
    // this one's window forward and ends.
    if (BecomeTheOneLauncher(lock)) code = RunLauncherSteps(instance, commandLine);
  } catch (const std::bad_alloc&) {
    ReleaseLauncherState();
    code = 0;
  }
  // Only now, with the settings written: a copy that waited for this one to
  // end reads what it stored. The record goes first: a copy that takes the
  // lock finds no record of this one.
  CloseLauncherWindowRecord();
  if (lock != nullptr) platform::ReleaseInstanceLock(lock);
  return code;
}
