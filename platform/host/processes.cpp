// platform/host/processes.cpp: platform/processes.h over a process list and
// a record of started command lines that tests arrange and read.
#include "platform/processes.h"

#include "platform/host/host_state.h"

namespace platform {

bool ListProcessImages(std::vector<ProcessImage>& images) {
  auto& state = host::State();
  if (!state.processImages) return false;
  images = *state.processImages;
  return true;
}

std::uint32_t CurrentProcessId() { return host::State().currentProcessId; }

bool StartProcess(const std::string& commandLine) {
  auto& state = host::State();
  if (state.failProcessStarts) return false;
  state.startedProcesses.push_back(commandLine);
  return true;
}

}  // namespace platform

namespace host {

void SetProcessImages(std::optional<std::vector<platform::ProcessImage>> images) {
  State().processImages = std::move(images);
}
const std::vector<std::string>& StartedProcesses() { return State().startedProcesses; }
void FailProcessStarts(bool fail) { State().failProcessStarts = fail; }
void SetCurrentProcessId(std::uint32_t processId) { State().currentProcessId = processId; }

}  // namespace host
