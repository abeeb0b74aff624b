// platform/host/host_state.cpp: the host platform's record and its reset.
#include "platform/host/host_state.h"

namespace host {

HostState& State() {
  static HostState state;
  return state;
}

namespace {
std::vector<void (*)()>& ResetHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

ResetHook::ResetHook(void (*hook)()) { ResetHooks().push_back(hook); }

const std::vector<std::string>& OrderedCalls() { return State().orderedCalls; }

void ResetPlatform() {
  State() = HostState{};
  for (auto hook : ResetHooks()) hook();
}

}  // namespace host
