// platform/module_host.h: the mode helper, a process of its own in which
// renderer modules are asked for their modes, so that a module that
// crashes, ends its process or never returns costs only itself. The
// Launcher's side starts the helper and asks it one module at a time; the
// helper's side serves those requests. Implemented by
// platform/win32/module_host.cpp, platform/win32/module_host_serve.cpp and,
// for the Launcher's side, platform/host/module_host.cpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The most bytes one request (a module's path) and one answer may take.
constexpr std::size_t kModuleHostRequestBytes = 64 * 1024;
constexpr std::size_t kModuleHostAnswerBytes = 1024 * 1024;

// What the helper does with one request: it runs in the helper's process.
using ModuleHostProgram = std::vector<unsigned char> (*)(const std::string& request);

struct ModuleHost;  // one running helper and its channel

// Starts a helper. On Windows it is the program RENSCAN.EXE beside the
// Launcher, which runs `program` on every request; it has no window,
// inherits nothing but its end of the channel, the current folder and the
// library search, and never outlives the Launcher. The host's stand-in runs
// `program` in this process. Null when no helper could be started.
ModuleHost* StartModuleHost(ModuleHostProgram program);

enum class ModuleHostReply {
  answered,  // `answer` holds what the helper sent back
  ended,     // the helper ended before it answered (a crash, an exit)
  silent,    // no answer within the time allowed: the helper has been ended
};

// Hands `request` to the helper and waits at most `timeoutMs` for its
// answer, which is copied into `answer` (at most kModuleHostAnswerBytes).
// The thread's windows keep painting meanwhile and take no input. After
// `ended` or `silent` the helper is gone: close it and start a new one.
ModuleHostReply AskModuleHost(ModuleHost& host, const std::string& request, unsigned timeoutMs,
                              std::vector<unsigned char>& answer);

// Ends the helper if it still runs and frees what it held; null is allowed.
void CloseModuleHost(ModuleHost* host);

// The helper's side: serves the requests of the Launcher that started this
// process, each with `program`, until the Launcher asks no more or ends.
// Returns the process's exit code; 2 when the process was not started as a
// helper (no channel handed over).
int ServeModuleHost(ModuleHostProgram program);

}  // namespace platform
