// shell/game_launch.h: composing the game's command line and starting it.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

// The buffer the process start hands the line in; a longer line is refused
// rather than cut.
constexpr std::size_t kCommandLineBuffer = 1024;

// Sets LauncherState.rezName: "tarvodem.rez" when that file exists,
// otherwise "tarvodem" when that directory exists, otherwise empty.
void ChooseRezName();

// The whole command line for "CLIENT.EXE" from the current state (it runs
// ChooseRezName). launcherCommandLine is the Launcher's own argument text.
std::string ComposeGameCommandLine(const char* launcherCommandLine, bool multiplayer);

// The first word of a command line, without its quotes, and the text after
// the blank that ends it, exactly as it stands.
std::pair<std::string, std::string> SplitCommandLine(const std::string& line);

// Asks for a detail level when one is needed, composes the line, lets the
// player read and cancel it while Shift is held, and starts the game (a
// game that must run as administrator through the shell, which asks the
// player's consent). True when the game process was created; false when
// the player cancelled (in the command-line box or the consent dialog) or
// the start failed (message 6 has been shown then).
bool LaunchGame(const char* launcherCommandLine, bool multiplayer);

// The window shown while Windows asks the player to let the game run as
// administrator.
constexpr const char* kStartingWindow = "STARTING";

// String-table id of the message shown when the game cannot be started.
constexpr unsigned kMessageLaunchFailed = 6;
