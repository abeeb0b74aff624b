// platform/win32/processes.cpp: platform/processes.h over the process
// snapshot service, CreateProcessW and ShellExecuteExW. Names and paths
// cross the seam as UTF-8, the game's command line in the system code page
// (platform/win32/wide_text.h). The snapshot functions are imported
// from KERNEL32 directly: every system the Launcher starts on has them
// (Windows 2000 and later, and the Launcher already imports functions that
// came no earlier).
#include "platform/processes.h"

#include <windows.h>
#include <tlhelp32.h>
#include <shellapi.h>

#include <cwchar>
#include <vector>

#include "platform/file_name.h"
#include "platform/folders.h"
#include "platform/win32/painted_wait.h"
#include "platform/win32/shell_com.h"
#include "platform/win32/system_library.h"
#include "platform/win32/wide_text.h"

namespace {

// The game starts as the Launcher was started (show state, desktop, title,
// hot key), except for what only this process can use: handles are not
// inherited, so standard handles passed on would name other objects or none
// in the game, and the C runtime's inherited descriptor table in the
// reserved fields describes this process's handles. lpReserved must be
// null for CreateProcessW.
STARTUPINFOW StartupInformationForTheGame() {
  STARTUPINFOW startup;
  GetStartupInfoW(&startup);
  startup.cb = sizeof startup;
  startup.lpReserved = nullptr;
  // (Without that flag the handle fields carry a hot key or a monitor.)
  if (startup.dwFlags & STARTF_USESTDHANDLES) {
    startup.dwFlags &= ~STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nullptr;
  }
  startup.cbReserved2 = 0;
  startup.lpReserved2 = nullptr;
  // A title that is the path of the shortcut the player started the
  // Launcher from names the Launcher's shortcut, not the game's.
  constexpr DWORD kTitleIsLinkName = 0x800;  // STARTF_TITLEISLINKNAME
  if (startup.dwFlags & kTitleIsLinkName) {
    startup.dwFlags &= ~kTitleIsLinkName;
    startup.lpTitle = nullptr;
  }
  return startup;
}

bool ReadOwnExecutable(platform::ProcessImage& image) {
  std::string path = platform::ProgramFilePath();
  if (path.empty()) return false;  // not read whole: let the snapshot tell
  image = {platform::FileNamePart(path.c_str()), path};
  return true;
}

}  // namespace

namespace platform {

bool ListProcesses(std::vector<ProcessRecord>& records) {
  records.clear();
  HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W process;
  process.dwSize = sizeof process;
  bool any = Process32FirstW(processes, &process) != FALSE;
  while (any) {
    records.push_back({process.th32ProcessID, Utf8FromWide(process.szExeFile, std::wcslen(process.szExeFile))});
    process.dwSize = sizeof process;
    any = Process32NextW(processes, &process) != FALSE;
  }
  CloseHandle(processes);
  return true;
}

std::uint32_t CurrentProcessId() { return GetCurrentProcessId(); }

// The executable module of a process is the first record of its module
// snapshot. (The module ids of process and module records cannot be
// matched: on NT and under Wine they are always 0 and 1.) This process's
// own executable is read from the loader directly: a snapshot would copy
// the same record and costs milliseconds at every start.
ModuleSnapshot ReadExecutableModule(std::uint32_t processId, ProcessImage& image) {
  if (processId == 0 || processId == GetCurrentProcessId()) {
    if (ReadOwnExecutable(image)) return ModuleSnapshot::taken;
  }
  HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
  if (modules == INVALID_HANDLE_VALUE)
    return GetLastError() == ERROR_BAD_LENGTH ? ModuleSnapshot::tryAgain : ModuleSnapshot::refused;
  MODULEENTRY32W module;
  module.dwSize = sizeof module;
  bool found = Module32FirstW(modules, &module) != FALSE;
  CloseHandle(modules);
  if (!found) return ModuleSnapshot::refused;
  image = {Utf8FromWide(module.szModule, std::wcslen(module.szModule)),
           Utf8FromWide(module.szExePath, std::wcslen(module.szExePath))};
  return ModuleSnapshot::taken;
}

// What CreateProcessW answers for a program whose manifest or compatibility
// settings ask for an administrator (Vista and later; older headers lack it).
constexpr DWORD kElevationRequired = 740;  // ERROR_ELEVATION_REQUIRED

ProcessStart StartProcess(const std::string& commandLine) {
  // The line is in the system code page; converted, the game's own
  // GetCommandLineA gives back the very bytes composed. CreateProcessW may
  // write into the line, so it gets a copy.
  std::wstring writable = WideFromSystemCodePage(commandLine);
  writable.push_back(L'\0');
  STARTUPINFOW startup = StartupInformationForTheGame();
  PROCESS_INFORMATION started{};
  BOOL ok = CreateProcessW(nullptr, &writable[0], nullptr, nullptr, FALSE,
                           CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                           &started);
  if (!ok) return GetLastError() == kElevationRequired ? ProcessStart::elevationRequired : ProcessStart::failed;
  // Nothing waits for the game; the handles are not needed.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return ProcessStart::started;
}

ConsentStart StartProcessWithConsent(const std::string& programPath, const std::string& parameters,
                                     const std::string& folder, WindowHandle owner) {
  static const auto shellExecuteEx =
      SystemLibraryFunction<decltype(&ShellExecuteExW)>("SHELL32.DLL", "ShellExecuteExW");
  if (shellExecuteEx == nullptr) return ConsentStart::failed;
  StartComForShell();
  const STARTUPINFOW startup = StartupInformationForTheGame();
  // The file and the folder are paths (UTF-8), the parameters a piece of
  // the game's line (the system code page).
  const std::wstring file = WideFromUtf8(programPath);
  const std::wstring arguments = WideFromSystemCodePage(parameters);
  const std::wstring directory = WideFromUtf8(folder);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // The Launcher ends right after a start, and the call is made from a
  // thread that ends right after it: the shell must finish its work before
  // this call returns. Failures are told by the Launcher's own
  // message, not the shell's.
  info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  // The consent prompt comes to the front only over a visible, active
  // window of the caller; without one it only flashes on the taskbar.
  info.hwnd = static_cast<HWND>(owner);
  info.lpFile = file.c_str();
  info.lpParameters = arguments.c_str();
  // An elevated program does not inherit this process's current folder.
  info.lpDirectory = directory.empty() ? nullptr : directory.c_str();
  info.nShow = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
  // Whether the calling thread serves its messages while the consent
  // prompt is open is not documented: the call runs on a thread of its own
  // while this one keeps the owner window painted and answering.
  struct ShellCall {
    decltype(shellExecuteEx) call;
    SHELLEXECUTEINFOW* info;
    BOOL done;
    DWORD error;
  } shell{shellExecuteEx, &info, FALSE, 0};
  auto callShell = [](void* data) {
    auto* job = static_cast<ShellCall*>(data);
    job->done = job->call(job->info);
    job->error = GetLastError();
  };
  if (!RunKeepingWindowsPainted(callShell, &shell)) callShell(&shell);
  if (shell.done) return ConsentStart::started;
  return shell.error == ERROR_CANCELLED ? ConsentStart::declined : ConsentStart::failed;
}

}  // namespace platform
