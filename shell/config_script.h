// shell/config_script.h: the game's own run count from its script.
#pragma once

// Reads "NumRuns" from the script into LauncherState.gameRuns (0 when the
// file, the key or a number is missing). Stops reading once both
// "UseDx6Commands" and "NumRuns" have been seen.
void ScanGameConfig(const char* fileName);
