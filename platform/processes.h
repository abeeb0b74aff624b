// platform/processes.h: the running processes and the start of a new one.
// Implemented by platform/win32/processes.cpp and platform/host/processes.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/handles.h"

namespace platform {

// One record of the system's process list.
struct ProcessRecord {
  std::uint32_t id = 0;  // 0 is Windows' idle process, which runs no program
  std::string exeFile;   // its executable's file name (a full path on old systems)
};

// The executable module of one running process.
struct ProcessImage {
  std::string moduleName;  // file name, for example "TARVODEM.EXE"
  std::string exePath;     // full path
};

// The id of the calling process.
std::uint32_t CurrentProcessId();

// How a look at one process's modules went.
enum class ModuleSnapshot {
  taken,     // the image was read
  refused,   // the modules cannot be read (access, a 64-bit process, gone)
  tryAgain,  // the process's module list was changing; a new try may succeed
};

// Lists the running processes. False when the system offers no process
// snapshot or refuses one.
bool ListProcesses(std::vector<ProcessRecord>& records);

// Reads the executable module of process `processId`. As on Windows, id 0
// means the calling process.
ModuleSnapshot ReadExecutableModule(std::uint32_t processId, ProcessImage& image);

// How a start of a program went.
enum class ProcessStart {
  started,            // the process was created; nothing waits for it
  failed,             // no process (not found, not a program, ...)
  elevationRequired,  // the program must run as administrator
                      // (ERROR_ELEVATION_REQUIRED): only the shell can ask
                      // the player's consent for that
};

// Starts a program from a whole command line (its first word names the
// program, found by the system's search rules), passing on this process's
// start-up information, environment and current directory, in a new process
// group.
ProcessStart StartProcess(const std::string& commandLine);

// How a start through the shell, which asks the player's consent for a
// program that must run as administrator, went.
enum class ConsentStart {
  started,   // the player agreed and the program runs
  declined,  // the player said no in the consent dialog
  failed,    // no process
};

// Starts the program file `programPath` (a full path) with the argument
// text `parameters` in the folder `folder` through the shell's default
// verb, as Explorer starts a program the player opens, so that Windows asks
// for consent when the program must run elevated. Windows brings its prompt
// to the front only for a caller that shows a visible, active window of its
// own: `owner` is that window (null: the prompt may only flash on the
// taskbar). The environment is this process's.
ConsentStart StartProcessWithConsent(const std::string& programPath, const std::string& parameters,
                                     const std::string& folder, WindowHandle owner);

}  // namespace platform
