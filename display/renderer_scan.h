// display/renderer_scan.h: finding the renderer modules (".REN") and copying
// the display modes each one reports into the display tree.
#pragma once

#include <string>

#include "display/display_config.h"

// Loads every module matching "*.REN" in `directory` (the current directory
// when it is null or empty) and returns how many were added.
int ScanRenderers(DisplayConfig& config, const char* directory);

// Loads the module that the search listed as `fileName` from `path`, its
// full path (ListedModulePath), copies its modes and unloads it. The entry
// keeps the bare file name, which the game is given. Returns the entry
// appended to config.renderers, or null when the module cannot be loaded,
// lacks an export or offers no list.
RendererEntry* LoadRendererAt(DisplayConfig& config, const char* fileName, const std::string& path);

// The full path of a file that the search in `directory` (the current
// directory when null or empty) listed as `fileName`; the bare name when
// the current directory cannot be read.
std::string ListedModulePath(const char* directory, const std::string& fileName);

// The search pattern for `directory`: "*.REN", "dir\\*.REN" or "dir\\" + "*.REN".
std::string RendererPattern(const char* directory);
