// platform/host/processes.cpp: platform/processes.h over a process table
// that tests arrange, and a record of started command lines they read.
#include "platform/processes.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace platform {

bool ListProcesses(std::vector<ProcessRecord>& records) {
  records.clear();
  auto& state = host::State();
  if (!state.processTable) return false;
  for (const auto& process : *state.processTable) records.push_back({process.id, process.exeFile});
  return true;
}

std::uint32_t CurrentProcessId() { return host::State().currentProcessId; }

ModuleSnapshot ReadExecutableModule(std::uint32_t processId, ProcessImage& image) {
  auto& state = host::State();
  ++state.moduleSnapshots;
  if (!state.processTable) return ModuleSnapshot::refused;
  // As on Windows, a module snapshot of id 0 is one of the calling process.
  std::uint32_t id = processId == 0 ? state.currentProcessId : processId;
  for (auto& process : *state.processTable) {
    if (process.id != id) continue;
    if (process.busySnapshots > 0) {
      --process.busySnapshots;
      return ModuleSnapshot::tryAgain;
    }
    if (!process.image) return ModuleSnapshot::refused;
    image = *process.image;
    return ModuleSnapshot::taken;
  }
  return ModuleSnapshot::refused;
}

ProcessStart StartProcess(const std::string& commandLine) {
  host::SystemAllocations system;
  auto& state = host::State();
  state.libraryFolderPassedOnAtStarts.push_back(host::LibraryFolderPassedOn());
  if (state.failProcessStarts) return ProcessStart::failed;
  if (state.consentAnswer) return ProcessStart::elevationRequired;
  state.startedProcesses.push_back(commandLine);
  return ProcessStart::started;
}

ConsentStart StartProcessWithConsent(const std::string& programPath, const std::string& parameters,
                                     const std::string& folder, WindowHandle owner) {
  host::SystemAllocations system;
  auto& state = host::State();
  // What Windows would make of the owner at this moment: its prompt comes
  // up in front only over a visible window in the foreground.
  const bool ownerShown = owner != nullptr && owner == state.frontWindow;
  const bool ownerInFront = ownerShown && state.frontWindowInForeground;
  const bool ownerFlashing = ownerShown && state.frontWindowFlashing;
  std::string ownerTemplate;
  if (auto it = state.frontWindowTemplates.find(owner); it != state.frontWindowTemplates.end()) ownerTemplate = it->second;
  state.consentRequests.push_back({programPath, parameters, folder, ownerTemplate, ownerInFront, ownerFlashing});
  state.libraryFolderPassedOnAtStarts.push_back(host::LibraryFolderPassedOn());
  ConsentStart answer = state.consentAnswer.value_or(ConsentStart::failed);
  // The shell finds no file and enters no folder by a name with a '?'.
  if (!host::CanNameAFile(programPath) || !host::CanNameAFile(folder)) answer = ConsentStart::failed;
  if (answer == ConsentStart::started) state.startedProcesses.push_back(programPath + " " + parameters);
  return answer;
}

}  // namespace platform

namespace host {

void SetProcessTable(std::optional<std::vector<HostProcess>> table) { State().processTable = std::move(table); }
void SetCurrentProcessId(std::uint32_t id) { State().currentProcessId = id; }
int ModuleSnapshotsTaken() { return State().moduleSnapshots; }
const std::vector<std::string>& StartedProcesses() { return State().startedProcesses; }
void FailProcessStarts(bool fail) { State().failProcessStarts = fail; }
void RequireElevation(platform::ConsentStart answer) { State().consentAnswer = answer; }
const std::vector<ConsentRequest>& ConsentRequests() { return State().consentRequests; }

}  // namespace host
