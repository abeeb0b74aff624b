// display/renderer_scan.h: finding the renderer modules (".REN") and copying
// the display modes each one offers into the display tree. The modules are
// asked in the mode helper, a process of their own (platform/module_host.h),
// so that one that crashes, ends the process or never answers is skipped
// like any module that offers nothing.
#pragma once

#include <string>
#include <vector>

#include "display/display_config.h"

// How long the helper may take over one module before it is ended and the
// module skipped. Asking a real module takes milliseconds; one that has not
// answered in ten seconds is not going to.
constexpr unsigned kModuleAnswerTimeoutMs = 10000;

// Asks every module matching "*.REN" in `directory` (the current directory
// when it is null or empty), in the order the search lists them, and
// returns how many were added.
int ScanRenderers(DisplayConfig& config, const char* directory);

// Adds the module listed as `fileName` from the helper's answer for it: an
// entry with the bare file name, which the game is given, its title and the
// displays and resolutions of its records. Null, with nothing added, for an
// answer of no offer and for one that cannot be read.
RendererEntry* AddRendererFromAnswer(DisplayConfig& config, const char* fileName,
                                     const std::vector<unsigned char>& answer);

// The full path of a file that the search in `directory` (the current
// directory when null or empty) listed as `fileName`; the bare name when
// the current directory cannot be read.
std::string ListedModulePath(const char* directory, const std::string& fileName);

// The search pattern for `directory`: "*.REN", "dir\\*.REN" or "dir\\" + "*.REN".
std::string RendererPattern(const char* directory);
