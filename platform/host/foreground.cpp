// platform/host/foreground.cpp: platform/foreground.h for the host: records
// which processes were asked to come forward.
#include "platform/foreground.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace platform {

bool BringProcessWindowForward(std::uint32_t processId) {
  host::SystemAllocations system;
  auto& state = host::State();
  state.processesBroughtForward.push_back(processId);
  return state.processesWithWindows.count(processId) != 0;
}

bool BringOtherProcessDialogForward(std::initializer_list<const char*> captions) {
  host::SystemAllocations system;
  auto& state = host::State();
  for (const auto& [process, shown] : state.processDialogs) {
    if (process == state.currentProcessId) continue;
    for (const char* caption : captions) {
      if (shown == caption) return BringProcessWindowForward(process);
    }
  }
  return false;
}

}  // namespace platform

namespace host {

void GiveProcessADialog(std::uint32_t processId, const std::string& caption) {
  State().processDialogs[processId] = caption;
  GiveProcessAWindow(processId);
}

void GiveProcessAWindow(std::uint32_t processId) { State().processesWithWindows.insert(processId); }
const std::vector<std::uint32_t>& ProcessesBroughtForward() { return State().processesBroughtForward; }

}  // namespace host
