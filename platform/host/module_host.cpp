// platform/host/module_host.cpp: the Launcher's side of
// platform/module_host.h for the host: the helper's program runs in this
// process, and a stand-in module's misdeed (host_modules.h) ends or
// silences the helper as the real one would be.
#include "platform/module_host.h"

#include <algorithm>

#include "platform/host/host_allocations.h"
#include "platform/host/host_modules.h"
#include "platform/host/host_platform.h"
#include "platform/host/host_state.h"

namespace platform {

struct ModuleHost {
  ModuleHostProgram program = nullptr;
  bool alive = true;
};

}  // namespace platform

namespace {

struct HelperState {
  host::HelperLog log;
  bool failStarts = false;
};

HelperState& Helpers() {
  static HelperState state;
  return state;
}

const host::ResetHook reset([] { Helpers() = HelperState{}; });

// The module file a request names: the part after the last backslash.
std::string RequestedModule(const std::string& request) {
  std::size_t slash = request.rfind('\\');
  return slash == std::string::npos ? request : request.substr(slash + 1);
}

void HelperGone(platform::ModuleHost& host) {
  host.alive = false;
  ++Helpers().log.ended;
  host::DropHelperModules();
}

}  // namespace

namespace platform {

ModuleHost* StartModuleHost(ModuleHostProgram program) {
  host::SystemAllocations system;
  if (Helpers().failStarts || program == nullptr) return nullptr;
  ++Helpers().log.started;
  ++Helpers().log.open;
  auto* host = new ModuleHost;
  host->program = program;
  return host;
}

ModuleHostReply AskModuleHost(ModuleHost& host, const std::string& request, unsigned timeoutMs,
                              std::vector<unsigned char>& answer) {
  answer.clear();
  {
    host::SystemAllocations system;
    host::HelperLog& log = Helpers().log;
    log.requests.push_back(request);
    log.timeouts.push_back(timeoutMs);
    log.busyAtRequest.push_back(host::BusyWindowNow() != nullptr);
    log.waitCursorAtRequest.push_back(host::WaitCursorShown());
  }
  if (!host.alive) return ModuleHostReply::ended;
  std::vector<unsigned char> sent;
  try {
    // The helper's own allocations are its process's, not the Launcher's.
    host::SystemAllocations system;
    sent = host.program(request);
  } catch (const host::HelperEnded&) {
    HelperGone(host);
    return ModuleHostReply::ended;
  } catch (const host::HelperSilent&) {
    HelperGone(host);
    return ModuleHostReply::silent;
  }
  host::SystemAllocations system;
  if (const host::FakeModule* module = host::FindModule(RequestedModule(request)); module && module->replaceAnswer)
    sent = module->answerSent;
  sent.resize(std::min(sent.size(), kModuleHostAnswerBytes));
  answer = sent;
  return ModuleHostReply::answered;
}

void CloseModuleHost(ModuleHost* host) {
  host::SystemAllocations system;
  if (host == nullptr) return;
  --Helpers().log.open;
  delete host;
}

// The host has no helper program of its own.
int ServeModuleHost(ModuleHostProgram) { return 2; }

}  // namespace platform

namespace host {

const HelperLog& Helpers() { return ::Helpers().log; }
void FailHelperStarts(bool fail) { ::Helpers().failStarts = fail; }

}  // namespace host
