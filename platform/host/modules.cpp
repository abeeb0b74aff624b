// platform/host/modules.cpp: platform/modules.h for the host: modules that
// tests put in place, whose exports hand out and take back mode lists, with
// a log of every load, unload and list release.
#include "platform/modules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>

#include "platform/host/host_allocations.h"
#include "platform/host/host_modules.h"
#include "platform/folders.h"
#include "platform/host/host_platform.h"
#include "platform/host/host_state.h"

namespace {

// Everything the host modules keep, reached through TheModules() and replaced whole by the reset
// hook below.
struct ModuleState {
  // Keyed by the name a module was put under; OpenModule must arrive at exactly this string, with
  // no case folding.
  std::map<std::string, host::FakeModule> modules;  // by file name, exact
  std::map<std::uintptr_t, std::string> open;       // handle -> file name
  // Handles are counted up from this start, one per successful OpenModule, and never reused, so a
  // closed handle stays unknown to FindModuleExport and CloseModule.
  std::uintptr_t nextHandle = 0x100;
  std::string current;  // the module whose exports run, the last one opened
  // Each list handed out by HostGetSupportedModes, keyed by its head: the owning module's name and
  // the records themselves, which live until HostFreeModeList or DropHelperModules erases the
  // entry.
  std::map<ModeRecord*, std::pair<std::string, std::unique_ptr<ModeRecord[]>>> lists;
  unsigned errorMode = 0;
  host::ModuleLog log;
};

ModuleState& TheModules() {
  static ModuleState state;
  return state;
}

// Registers a hook that swaps in a default ModuleState, so modules, handles, lists and the log are
// all dropped together.
const host::ResetHook reset([] { TheModules() = ModuleState{}; });

// Reads the module opened last, not the one whose handle gave this export, so with several modules
// open the latest one's modes come back.
ModeRecord* HostGetSupportedModes() {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  const host::FakeModule& module = state.modules[state.current];
  // Misdeeds act before any list is built: ending or hanging is thrown as HelperEnded or
  // HelperSilent, which AskModuleHost turns into its ended or silent reply.
  switch (module.misdeed) {
    case host::ModuleMisdeed::crashesInGetSupportedModes:
    case host::ModuleMisdeed::endsProcess:
      throw host::HelperEnded{};
    case host::ModuleMisdeed::hangs:
      throw host::HelperSilent{};
    default:
      break;
  }
  // Checks run in this order: listIsNull wins over cyclicRecords, which wins over modes; only the
  // empty-modes case is counted in emptyListsAsked.
  if (module.listIsNull) return nullptr;
  // Builds cyclicRecords copies of the first mode, or zeroed records when there are no modes; each
  // links to the next and the last to itself, e.g. with 3 records 0→1→2→2, so a walk by next never
  // meets null.
  if (module.cyclicRecords > 0) {
    auto records = std::make_unique<ModeRecord[]>(module.cyclicRecords);
    for (std::size_t i = 0; i < module.cyclicRecords; ++i) {
      records[i] = module.modes.empty() ? ModeRecord{} : module.modes[0];
      records[i].next = i + 1 < module.cyclicRecords ? &records[i + 1] : &records[i];
    }
    ModeRecord* head = records.get();
    state.lists[head] = {state.current, std::move(records)};
    ++state.log.outstandingLists;
    return head;
  }
  if (module.modes.empty()) {
    ++state.log.emptyListsAsked;
    return nullptr;
  }
  // With two modes, records[0].next points at records[1] and records[1].next is null.
  auto records = std::make_unique<ModeRecord[]>(module.modes.size());
  for (std::size_t i = 0; i < module.modes.size(); ++i) {
    records[i] = module.modes[i];
    records[i].next = i + 1 < module.modes.size() ? &records[i + 1] : nullptr;
  }
  ModeRecord* head = records.get();
  state.lists[head] = {state.current, std::move(records)};
  ++state.log.outstandingLists;
  return head;
}

// Only a head this code handed out is accepted; any other pointer, null or a record inside a list,
// is counted in badFrees and left alone.
void HostFreeModeList(ModeRecord* head) {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  auto it = state.lists.find(head);
  if (it == state.lists.end()) {
    ++state.log.badFrees;
    return;
  }
  // The crash is thrown before the entry is erased, so the list stays registered and counted as
  // outstanding.
  if (state.modules[it->second.first].misdeed == host::ModuleMisdeed::crashesInFreeModeList) throw host::HelperEnded{};
  state.log.listsFreed.push_back(it->second.first);
  --state.log.outstandingLists;
  state.lists.erase(it);  // the records die here, as a real module's would
}

}  // namespace

namespace platform {

// Swaps the mode in and returns the one before; OpenModule logs the mode in force at each load.
unsigned SetProcessErrorMode(unsigned mode) {
  unsigned previous = TheModules().errorMode;
  TheModules().errorMode = mode;
  return previous;
}

ModuleHandle OpenModule(const char* path) {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  std::string asked = path ? path : "";
  state.log.loadAttempts.push_back(asked);
  state.log.errorModesAtLoad.push_back(state.errorMode);
  // Modules are put under names relative to the current folder: a full
  // path reaches one only through that folder.
  std::string name = asked;
  if (!host::CanNameAFile(asked)) return nullptr;
  std::size_t slash = asked.rfind('\\');
  if (slash != std::string::npos) {
    // A drive root keeps its backslash: for C:\x.dll the folder is C:\, for C:\Game\x.dll it is
    // C:\Game; when that folder matches the current folder ignoring case, only the file name after
    // the slash is looked up.
    std::string folder = asked.substr(0, slash == 2 && asked[1] == ':' ? 3 : slash);
    if (host::Lower(folder) == host::Lower(platform::CurrentFolder())) name = asked.substr(slash + 1);
  }
  if (!state.modules.count(name)) return nullptr;
  // Thrown before any handle is made, so nothing is logged as open.
  if (state.modules[name].misdeed == host::ModuleMisdeed::crashesOnLoad) throw host::HelperEnded{};
  std::uintptr_t handle = state.nextHandle++;
  state.open[handle] = name;
  // Later export calls read this module's data through current.
  state.current = name;
  ++state.log.openModules;
  return reinterpret_cast<ModuleHandle>(handle);
}

// Hands out an export only when the handle is open and the module's flag says it exports that
// name; any other name gives null.
ModuleExport FindModuleExport(ModuleHandle module, const char* name) {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  auto it = state.open.find(reinterpret_cast<std::uintptr_t>(module));
  if (it == state.open.end() || name == nullptr) return nullptr;
  const host::FakeModule& fake = state.modules[it->second];
  if (std::strcmp(name, "GetSupportedModes") == 0 && fake.exportsGetSupportedModes)
    return reinterpret_cast<ModuleExport>(&HostGetSupportedModes);
  if (std::strcmp(name, "FreeModeList") == 0 && fake.exportsFreeModeList)
    return reinterpret_cast<ModuleExport>(&HostFreeModeList);
  return nullptr;
}

int LoadModuleString(ModuleHandle module, unsigned id, char* buffer, int capacity) {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  auto it = state.open.find(reinterpret_cast<std::uintptr_t>(module));
  // Only string id 5 is served; any other id, a closed handle, a null buffer or a capacity of zero
  // or less returns 0 without touching the buffer.
  if (it == state.open.end() || id != 5 || buffer == nullptr || capacity <= 0) return 0;
  const std::string& title = state.modules[it->second].title;
  if (title.empty()) return 0;
  // Like the system: as much as fits, always terminated.
  int count = static_cast<int>(std::min<std::size_t>(title.size(), static_cast<std::size_t>(capacity - 1)));
  // For a six-letter title and capacity 4, count is 3: three letters are copied, the fourth byte
  // gets the zero, and 3 is returned.
  std::memcpy(buffer, title.data(), static_cast<std::size_t>(count));
  buffer[count] = '\0';
  return count;
}

bool CloseModule(ModuleHandle module) {
  host::SystemAllocations system;
  ModuleState& state = TheModules();
  auto it = state.open.find(reinterpret_cast<std::uintptr_t>(module));
  // An unknown or already-closed handle counts as a successful close.
  if (it == state.open.end()) return true;
  // As a loader that catches the crash: the module is gone all the same.
  bool crashed = state.modules[it->second].misdeed == host::ModuleMisdeed::crashesOnUnload;
  state.log.unloaded.push_back(it->second);
  --state.log.openModules;
  state.open.erase(it);
  // False only for crashesOnUnload, and by then the handle, the log and the open count are already
  // updated.
  return !crashed;
}

}  // namespace platform

namespace host {

// Replaces any module already under that name; the same name is also given to PutFile with fixed
// content.
void PutModule(const std::string& fileName, const FakeModule& module) {
  TheModules().modules[fileName] = module;
  PutFile(fileName, "MZ");
}

ModeRecord MakeModeRecord(int hardware, const std::string& cardDesc, const std::string& rendererName,
                          std::int32_t width, std::int32_t height, std::int32_t depth) {
  // Fields start zeroed; each name is copied up to its field's size, so a longer one is cut and a
  // shorter one is followed by zeros, and hardware is narrowed to 8 bits.
  ModeRecord record{};
  record.hardware = static_cast<std::int8_t>(hardware);
  std::memcpy(record.cardDesc, cardDesc.data(), std::min(cardDesc.size(), sizeof record.cardDesc));
  std::memcpy(record.rendererName, rendererName.data(), std::min(rendererName.size(), sizeof record.rendererName));
  record.width = width;
  record.height = height;
  record.depth = depth;
  return record;
}

const ModuleLog& Modules() { return TheModules().log; }

// Exact-name lookup; the pointer stays valid until the reset hook replaces the module map.
const FakeModule* FindModule(const std::string& fileName) {
  auto it = TheModules().modules.find(fileName);
  return it == TheModules().modules.end() ? nullptr : &it->second;
}

// Called when the helper's process ends: every handle and list goes with it, and the log's counts
// drop by how many there were, so none of them still shows as open or outstanding.
void DropHelperModules() {
  ModuleState& state = TheModules();
  state.log.openModules -= static_cast<int>(state.open.size());
  state.log.outstandingLists -= static_cast<int>(state.lists.size());
  state.open.clear();
  state.lists.clear();
}
unsigned CurrentErrorMode() { return TheModules().errorMode; }

}  // namespace host
