// display/renderer_scan.h: finding the renderer modules (".REN") and copying
// the display modes each one reports into the display tree.
#pragma once

#include "display/display_config.h"

// Loads every module matching "*.REN" in `directory` (the current directory
// when it is null or empty) and returns how many were added.
int ScanRenderers(DisplayConfig& config, const char* directory);

// Loads one module by its bare file name, copies its modes and unloads it.
// Returns the entry appended to config.renderers, or null when the module
// cannot be loaded, lacks an export or offers no list.
RendererEntry* LoadRenderer(DisplayConfig& config, const char* fileName);

// The search pattern for `directory`: "*.REN", "dir\\*.REN" or "dir\\" + "*.REN".
std::string RendererPattern(const char* directory);
