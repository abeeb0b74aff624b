// platform/host/host_modules.h: hooks with which host tests put stand-in
// renderer modules in place and read back how the logic used them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/module_contract.h"

namespace host {

// What a module does to the process that asks it, beyond the contract. In
// the host's stand-in for the mode helper (platform/host/module_host.cpp) a
// module that crashes or ends the process ends the helper before it
// answers, and one that hangs leaves it silent until the time runs out.
// A crash while unloading is caught by the loader, as Wine's does.
enum class ModuleMisdeed {
  none,
  crashesOnLoad,
  crashesInGetSupportedModes,
  crashesInFreeModeList,
  crashesOnUnload,    // the loader catches the crash: CloseModule says so
  endsProcess,        // calls ExitProcess in GetSupportedModes
  hangs,              // never returns from GetSupportedModes
};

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
  ModuleMisdeed misdeed = ModuleMisdeed::none;
  // A list of this many records whose last one points back at itself
  // (0: an ordinary list of `modes`); the records repeat modes[0].
  std::size_t cyclicRecords = 0;
  // When set, the helper sends these bytes instead of its own answer, as
  // a helper gone wrong could.
  bool replaceAnswer = false;
  std::vector<unsigned char> answerSent;
};

// Thrown through the logic by a misbehaving module: the helper process
// ended (crashed or exited) or stays silent. Only the host's helper model
// catches them.
struct HelperEnded {};
struct HelperSilent {};

// Makes the module loadable under this file name and puts a file of that
// name in place, so that a directory search finds it. A file put with
// PutFile alone is found but cannot be loaded.
void PutModule(const std::string& fileName, const FakeModule& module);

// The stand-in module put under this file name; null when there is none.
const FakeModule* FindModule(const std::string& fileName);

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

// What the host's mode helper went through.
struct HelperLog {
  int started = 0;                     // helpers started
  int ended = 0;                       // helpers that ended or were ended before answering
  std::vector<std::string> requests;   // every request, in order
  std::vector<unsigned> timeouts;      // the time allowed for each
  std::vector<bool> busyAtRequest;     // a window was held busy when it was asked
  std::vector<bool> waitCursorAtRequest;
  int open = 0;                        // started and not closed yet
};
const HelperLog& Helpers();
// StartModuleHost fails while set (no helper program).
void FailHelperStarts(bool fail);
// A helper process ended: the modules it held and the lists they handed out
// are gone with it.
void DropHelperModules();
const ModuleLog& Modules();
unsigned CurrentErrorMode();

}  // namespace host
