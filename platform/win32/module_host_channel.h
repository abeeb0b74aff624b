// platform/win32/module_host_channel.h: what the Launcher and its mode
// helper share: one unnamed section of memory for the request and the
// answer, and two events. The Launcher writes a request and signals
// `requestReady`; the helper writes its answer and signals `answerReady`
// only once the module is unloaded again, so a helper that dies on the way
// has not answered. The Launcher waits for events and the helper's process,
// never for a pipe (which no wait function accepts), so its thread keeps
// serving its windows without a second thread or polling.
#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/module_host.h"

namespace platform {

// The section starts with the two sizes; the request and the answer follow
// at fixed places. The answer's size is whatever the helper wrote there,
// and is read as untrusted: never beyond the answer's room.
struct ModuleHostSizes {
  volatile LONG requestBytes;
  volatile LONG answerBytes;
};
constexpr std::size_t kModuleHostRequestAt = 64;
constexpr std::size_t kModuleHostAnswerAt = kModuleHostRequestAt + kModuleHostRequestBytes;
constexpr std::size_t kModuleHostSectionBytes = kModuleHostAnswerAt + kModuleHostAnswerBytes;

// The helper's file name; it lies beside the Launcher.
constexpr const wchar_t* kModuleHostProgram = L"RENSCAN.EXE";

// The handles the helper inherits, in the order its command line gives
// their values (decimal, after the program's quoted path): the section, the
// two events and the Launcher's own process, which the helper watches.
enum ModuleHostHandle { kSection, kRequestReady, kAnswerReady, kLauncher, kModuleHostHandles };

}  // namespace platform
