// platform/host/host_modules.h: hooks with which host tests put stand-in
// renderer modules in place and read back how the logic used them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/module_contract.h"

namespace host {

struct FakeModule {
  bool exportsGetSupportedModes = true;
  bool exportsFreeModeList = true;
  // GetSupportedModes hands out null when this is set, and only then.
  bool listIsNull = false;
  // Linked through `next` when handed out. A real list always holds a
  // record, so asking for an empty one without listIsNull is a fixture
  // mistake: it is counted in ModuleLog::emptyListsAsked, not passed off
  // as a null list.
  std::vector<ModeRecord> modes;
  std::string title;              // string 5; empty: the module has none
};

// Makes the module loadable under this file name and puts a file of that
// name in place, so that a directory search finds it. A file put with
// PutFile alone is found but cannot be loaded.
void PutModule(const std::string& fileName, const FakeModule& module);

// A mode record with its texts copied in, NUL-terminated when they fit.
ModeRecord MakeModeRecord(int hardware, const std::string& cardDesc, const std::string& rendererName,
                          std::int32_t width, std::int32_t height, std::int32_t depth);

struct ModuleLog {
  std::vector<std::string> loadAttempts;   // every name handed to OpenModule
  std::vector<unsigned> errorModesAtLoad;  // the error mode at each attempt
  std::vector<std::string> unloaded;       // names, in the order closed
  std::vector<std::string> listsFreed;     // module names, per FreeModeList call
  int badFrees = 0;                        // FreeModeList with an unknown pointer
  int openModules = 0;                     // loaded and not closed yet
  int outstandingLists = 0;                // handed out and not freed yet
  int emptyListsAsked = 0;                 // see FakeModule::modes
};
const ModuleLog& Modules();
unsigned CurrentErrorMode();

}  // namespace host
