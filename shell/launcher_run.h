// shell/launcher_run.h: the Launcher from start to end.
#pragma once

#include "platform/handles.h"

// Main-window results that start the game.
constexpr int kMainWindowPlay = 1;
constexpr int kMainWindowMultiplayer = 5;

// String-table id of the message shown when the settings store cannot be
// opened.
constexpr unsigned kMessageSettingsUnavailable = 56;

// Start-up, main loop and end. Returns the process exit code: 0 when the
// Launcher stops at once (another copy runs, or the settings store cannot
// be opened), 1 after a normal run.
int RunLauncher(platform::ModuleHandle instance, const char* commandLine);
