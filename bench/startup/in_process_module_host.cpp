// bench/startup/in_process_module_host.cpp: platform/module_host.h with no
// helper at all: the modules are asked in the Launcher's own process, as
// before the mode helper existed. Only the benchmark's INPROC.EXE is built
// with it, to time opening the Display dialog with and without the helper.
#include "platform/module_host.h"

namespace platform {

struct ModuleHost {
  ModuleHostProgram program = nullptr;
};

ModuleHost* StartModuleHost(ModuleHostProgram program) { return new ModuleHost{program}; }

ModuleHostReply AskModuleHost(ModuleHost& host, const std::string& request, unsigned,
                              std::vector<unsigned char>& answer) {
  answer = host.program(request);
  return ModuleHostReply::answered;
}

void CloseModuleHost(ModuleHost* host) { delete host; }

int ServeModuleHost(ModuleHostProgram) { return 2; }

}  // namespace platform
