// display/display_selection.h: what is preselected in the display tree
// (preferred resolutions, then the choice stored in the game's script) and
// the display pieces of the game's command line.
#pragma once

#include <string>

#include "display/display_config.h"

// Scans the modules in `directory`, then applies the default resolutions and
// the stored selection of `scriptName`, under the wait cursor. Always 1.
int BuildDisplayConfig(DisplayConfig& config, const char* directory, const char* scriptName);

// Gives every display still without a resolution the first one it offers
// from the preference list for its hardware flag (all at 16 bits).
void ApplyDefaultResolutions(DisplayConfig& config);

// Reads "RenderDll", "CardDesc" and the screen values from the script and
// chooses what they name. 0 when the script cannot be read, else 1.
int ReadStoredSelection(DisplayConfig& config, const char* scriptName);

// "++RenderDll F ++CardDesc C ++Renderer "R"" plus the screen pieces when a
// resolution is chosen; empty without a complete choice.
std::string DisplayArguments(const DisplayConfig& config);
