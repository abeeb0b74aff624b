// shell/start_flags.h: the flags in the Launcher's own arguments that skip
// the main window.
#pragma once

struct StartFlags {
  bool startGame = false;         // "-GOGAME"
  bool startMultiplayer = false;  // "-GOMULTI", "NETHOST" or "CONNECT"
};

// Looks for the flags anywhere in the whole argument text, ignoring case.
StartFlags DeriveStartFlags(const char* commandLine);
