// platform/processes.h: the running processes and the start of a new one.
// Implemented by platform/win32/processes.cpp and platform/host/processes.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The executable module of one running process.
struct ProcessImage {
  std::string moduleName;  // file name, for example "TARVODEM.EXE"
  std::string exePath;     // full path
  std::uint32_t processId = 0;
};

// The id of the calling process.
std::uint32_t CurrentProcessId();

// Lists the executables of the running processes. A process whose module
// list cannot be read is left out. False when the system offers no process
// snapshot or refuses one.
bool ListProcessImages(std::vector<ProcessImage>& images);

// Starts a program from a whole command line (its first word names the
// program, found by the system's search rules), passing on this process's
// start-up information, environment and current directory, in a new process
// group. True when the process was created; nothing waits for it.
bool StartProcess(const std::string& commandLine);

}  // namespace platform
