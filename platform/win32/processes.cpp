// platform/win32/processes.cpp: platform/processes.h over the process
// snapshot service and CreateProcessA.
#include "platform/processes.h"

#include <windows.h>
#include <tlhelp32.h>

#include <vector>

namespace {

// The snapshot functions are looked up at run time so that the Launcher
// also starts on systems without them.
struct Toolhelp {
  decltype(&CreateToolhelp32Snapshot) snapshot = nullptr;
  decltype(&Process32First) processFirst = nullptr;
  decltype(&Process32Next) processNext = nullptr;
  decltype(&Module32First) moduleFirst = nullptr;
  decltype(&Module32Next) moduleNext = nullptr;

  bool Load() {
    HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
    if (!kernel) return false;
    snapshot = reinterpret_cast<decltype(snapshot)>(reinterpret_cast<void*>(GetProcAddress(kernel, "CreateToolhelp32Snapshot")));
    processFirst = reinterpret_cast<decltype(processFirst)>(reinterpret_cast<void*>(GetProcAddress(kernel, "Process32First")));
    processNext = reinterpret_cast<decltype(processNext)>(reinterpret_cast<void*>(GetProcAddress(kernel, "Process32Next")));
    moduleFirst = reinterpret_cast<decltype(moduleFirst)>(reinterpret_cast<void*>(GetProcAddress(kernel, "Module32First")));
    moduleNext = reinterpret_cast<decltype(moduleNext)>(reinterpret_cast<void*>(GetProcAddress(kernel, "Module32Next")));
    return snapshot && processFirst && processNext && moduleFirst && moduleNext;
  }
};

// The executable module of a process is the first record of its module
// snapshot. (The module ids of process and module records cannot be
// matched: on NT and under Wine they are always 0 and 1.) A process whose
// modules cannot be read (access, or a 64-bit process) gives false.
bool ExecutableModule(const Toolhelp& help, DWORD processId, MODULEENTRY32& module) {
  HANDLE modules = help.snapshot(TH32CS_SNAPMODULE, processId);
  if (modules == INVALID_HANDLE_VALUE) return false;
  module.dwSize = sizeof module;
  bool found = help.moduleFirst(modules, &module) != FALSE;
  CloseHandle(modules);
  return found;
}

}  // namespace

namespace platform {

bool ListProcessImages(std::vector<ProcessImage>& images) {
  images.clear();
  Toolhelp help;
  if (!help.Load()) return false;
  HANDLE processes = help.snapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32 process;
  process.dwSize = sizeof process;
  bool any = help.processFirst(processes, &process) != FALSE;
  while (any) {
    MODULEENTRY32 module;
    if (ExecutableModule(help, process.th32ProcessID, module))
      images.push_back({module.szModule, module.szExePath, process.th32ProcessID});
    process.dwSize = sizeof process;
    any = help.processNext(processes, &process) != FALSE;
  }
  CloseHandle(processes);
  return true;
}

std::uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

bool StartProcess(const std::string& commandLine) {
  // CreateProcessA may write into the command line, so it gets a copy.
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  PROCESS_INFORMATION started{};
  BOOL ok = CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE,
                           CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                           &started);
  if (!ok) return false;
  // Nothing waits for the game; the handles are not needed.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace platform
