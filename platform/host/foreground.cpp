// platform/host/foreground.cpp: platform/foreground.h for the host: records
// which processes and windows were asked to come forward, over a table of
// windows in which, as on Windows, a handle may name another process's
// window once its own window is gone.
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

bool BringWindowForward(std::uint32_t window, std::uint32_t processId) {
  host::SystemAllocations system;
  auto& state = host::State();
  auto found = state.windows.find(window);
  if (processId == 0 || processId == state.currentProcessId || found == state.windows.end()) return false;
  if (found->second.process != processId || !found->second.shown) return false;
  state.windowsBroughtForward.push_back(window);
  return true;
}

}  // namespace platform

namespace host {

void GiveProcessAWindow(std::uint32_t processId) { State().processesWithWindows.insert(processId); }
const std::vector<std::uint32_t>& ProcessesBroughtForward() { return State().processesBroughtForward; }

void OpenWindow(std::uint32_t window, std::uint32_t processId, bool shown) {
  State().windows[window] = {processId, shown};
}
void CloseWindow(std::uint32_t window) { State().windows.erase(window); }
const std::vector<std::uint32_t>& WindowsBroughtForward() { return State().windowsBroughtForward; }

}  // namespace host
