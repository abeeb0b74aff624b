// display/module_query.h: asking one renderer module for its display modes,
// as the mode helper does for each module the Launcher hands it.
#pragma once

#include <string>
#include <vector>

// Loads the module file at `path` (the full path the Launcher's search
// listed) under the quiet error mode, looks up its two exports, reads its
// title (string 5), asks for its mode list, copies at most kMaxModeRecords
// records out of it, hands the list back with FreeModeList exactly once and
// unloads the module. Returns the answer for the Launcher: the offer, or no
// offer when the module cannot be loaded, lacks an export, hands out a null
// list or one longer than the bound.
std::vector<unsigned char> AskModuleForModes(const std::string& path);
