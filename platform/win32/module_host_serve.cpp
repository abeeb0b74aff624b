// platform/win32/module_host_serve.cpp: the helper's side of
// platform/module_host.h, the whole of the mode helper RENSCAN.EXE but for
// what it does with each request.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/library_search.h"
#include "platform/module_host.h"
#include "platform/win32/module_host_channel.h"

namespace platform {

namespace {

// A crash anywhere in the helper ends it at once with the exception's code:
// no error report, no debugger, nothing for the player to close. The
// Launcher sees a helper that ended without answering.
LONG WINAPI EndOnCrash(EXCEPTION_POINTERS* exception) {
  TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
  return EXCEPTION_EXECUTE_HANDLER;
}

// Watches the Launcher: when it ends, however it ends, the helper ends too,
// even while a module hangs in its entry point holding the loader lock
// (TerminateProcess needs no lock; ExitProcess would wait behind it). This
// thread starts before any module is loaded, since a new thread would wait
// behind a hanging module's entry point.
DWORD WINAPI WatchLauncher(void* launcher) {
  WaitForSingleObject(static_cast<HANDLE>(launcher), INFINITE);
  TerminateProcess(GetCurrentProcess(), 3);
  return 0;
}

// The handle values after the program's path on the command line; false
// unless there are exactly kModuleHostHandles of them.
bool ReadHandedHandles(HANDLE (&handles)[kModuleHostHandles]) {
  const char* line = GetCommandLineA();
  // Past the program's path, quoted or not.
  if (*line == '"') {
    line = std::strchr(line + 1, '"');
    if (line == nullptr) return false;
    ++line;
  } else {
    while (*line != '\0' && *line != ' ') ++line;
  }
  for (HANDLE& handle : handles) {
    char* end = nullptr;
    unsigned long value = std::strtoul(line, &end, 10);
    if (end == line || value == 0) return false;
    handle = reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(value));
    line = end;
  }
  while (*line == ' ') ++line;
  return *line == '\0';
}

// Answers one request: runs the program, then puts its answer where the
// Launcher reads it. An answer that does not fit is sent as no answer.
void Answer(ModuleHostProgram program, unsigned char* section) {
  auto* sizes = reinterpret_cast<ModuleHostSizes*>(section);
  LONG requestBytes = sizes->requestBytes;
  if (requestBytes < 0 || static_cast<std::size_t>(requestBytes) > kModuleHostRequestBytes) requestBytes = 0;
  std::string request(reinterpret_cast<const char*>(section + kModuleHostRequestAt),
                      static_cast<std::size_t>(requestBytes));
  std::vector<unsigned char> answer;
  try {
    answer = program(request);
  } catch (...) {
    answer.clear();
  }
  if (answer.size() > kModuleHostAnswerBytes) answer.clear();
  if (!answer.empty()) std::memcpy(section + kModuleHostAnswerAt, answer.data(), answer.size());
  sizes->answerBytes = static_cast<LONG>(answer.size());
}

}  // namespace

int ServeModuleHost(ModuleHostProgram program) {
  // First of all: no box of the system's for a module it cannot load, and
  // none for a crash.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(EndOnCrash);

  HANDLE handles[kModuleHostHandles] = {};
  if (!ReadHandedHandles(handles)) return 2;
  auto* section = static_cast<unsigned char*>(
      MapViewOfFile(handles[kSection], FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kModuleHostSectionBytes));
  if (section == nullptr) return 2;
  HANDLE watcher = CreateThread(nullptr, 0, WatchLauncher, handles[kLauncher], 0, nullptr);
  if (watcher == nullptr) return 2;  // unwatched, it could outlive the Launcher
  CloseHandle(watcher);

  // The modules are loaded under the Launcher's library search (the
  // current folder kept out), which Windows passes on to this process but
  // is not documented to under every system it runs on.
  KeepCurrentFolderOutOfLibrarySearch();

  HANDLE waitFor[2] = {handles[kRequestReady], handles[kLauncher]};
  while (WaitForMultipleObjects(2, waitFor, FALSE, INFINITE) == WAIT_OBJECT_0) {
    Answer(program, section);
    SetEvent(handles[kAnswerReady]);
  }
  // No ExitProcess: a module may have left threads or locks behind that
  // the libraries' detach code would wait for.
  TerminateProcess(GetCurrentProcess(), 0);
  return 0;
}

}  // namespace platform
