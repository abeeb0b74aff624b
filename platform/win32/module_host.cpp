// platform/win32/module_host.cpp: the Launcher's side of
// platform/module_host.h over KERNEL32: the helper RENSCAN.EXE started in a
// job of its own, its channel, and the wait for its answers.
#include "platform/module_host.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/message_wait.h"
#include "platform/win32/module_host_channel.h"

namespace platform {

struct ModuleHost {
  HANDLE handles[kModuleHostHandles] = {};
  unsigned char* section = nullptr;
  HANDLE process = nullptr;
  HANDLE job = nullptr;
};

namespace {

void CloseIfOpen(HANDLE& handle) {
  if (handle != nullptr) CloseHandle(handle);
  handle = nullptr;
}

void Release(ModuleHost* host) {
  if (host->section != nullptr) UnmapViewOfFile(host->section);
  for (HANDLE& handle : host->handles) CloseIfOpen(handle);
  CloseIfOpen(host->process);
  // Closing the job's only handle ends whatever still runs in it.
  CloseIfOpen(host->job);
  delete host;
}

// The helper's full path: RENSCAN.EXE in the Launcher's own folder, in wide
// characters so that a folder of any name works.
std::wstring HelperPath() {
  std::wstring path(32768, L'\0');
  DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return std::wstring();
  path.resize(length);
  std::size_t slash = path.find_last_of(L"\\/");
  path.resize(slash == std::wstring::npos ? 0 : slash + 1);
  return path + kModuleHostProgram;
}

// A job that ends the helper when the Launcher ends (its last handle closes
// with the Launcher's process, however that ends) and that counts a crash
// in the helper as the helper's end, with no error report.
HANDLE MakeJob() {
  HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

// Before Windows 8 a process belongs to one job at most. A Launcher that
// runs in a job (one its starter made, or on Vista and 7 the compatibility
// assistant's) passes it on to the helper, which then cannot join ours;
// leaving that job is possible only where it allows breaking away.
DWORD BreakawayFlag() {
  BOOL inJob = FALSE;
  if (!IsProcessInJob(GetCurrentProcess(), nullptr, &inJob) || !inJob) return 0;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  if (!QueryInformationJobObject(nullptr, JobObjectExtendedLimitInformation, &limits, sizeof limits, nullptr))
    return 0;
  return (limits.BasicLimitInformation.LimitFlags & JOB_OBJECT_LIMIT_BREAKAWAY_OK) != 0 ? CREATE_BREAKAWAY_FROM_JOB
                                                                                         : 0;
}

// What Windows Vista added to name the handles a new process inherits; the
// headers give them only to programs that need Vista, and this one starts
// on XP, so they are spelled out here and the functions looked up.
constexpr DWORD kExtendedStartupInfoPresent = 0x00080000;     // EXTENDED_STARTUPINFO_PRESENT
constexpr DWORD_PTR kAttributeHandleList = 0x00020002;        // PROC_THREAD_ATTRIBUTE_HANDLE_LIST
struct StartupInfoEx {
  STARTUPINFOW StartupInfo;
  void* lpAttributeList;
};

// Names the only handles the helper inherits (Windows Vista and later);
// on Windows XP it inherits every inheritable handle of the Launcher, which
// makes none of its own inheritable but these copies.
class InheritOnly {
 public:
  InheritOnly(HANDLE* handles, DWORD count) {
    using Initialize = BOOL(WINAPI*)(void*, DWORD, DWORD, SIZE_T*);
    using Update = BOOL(WINAPI*)(void*, DWORD, DWORD_PTR, void*, SIZE_T, void*, SIZE_T*);
    HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
    auto initialize = reinterpret_cast<Initialize>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "InitializeProcThreadAttributeList")));
    auto update = reinterpret_cast<Update>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "UpdateProcThreadAttribute")));
    deleteList = reinterpret_cast<Delete>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "DeleteProcThreadAttributeList")));
    if (initialize == nullptr || update == nullptr || deleteList == nullptr) return;
    SIZE_T size = 0;
    initialize(nullptr, 1, 0, &size);  // fails by design, giving the size
    if (size == 0) return;
    storage.resize((size + sizeof(ULONGLONG) - 1) / sizeof(ULONGLONG));
    void* list = storage.data();
    if (!initialize(list, 1, 0, &size)) return;
    if (!update(list, 0, kAttributeHandleList, handles, count * sizeof(HANDLE), nullptr, nullptr)) {
      deleteList(list);
      return;
    }
    attributes = list;
  }
  ~InheritOnly() {
    if (attributes != nullptr) deleteList(attributes);
  }
  InheritOnly(const InheritOnly&) = delete;
  InheritOnly& operator=(const InheritOnly&) = delete;
  void* Attributes() const { return attributes; }

 private:
  using Delete = void(WINAPI*)(void*);
  Delete deleteList = nullptr;
  std::vector<ULONGLONG> storage;  // aligned for the list's pointers
  void* attributes = nullptr;
};

// A handle value for the helper's command line. (The library's wide
// formatting would bring the C runtime's wide printing along.)
std::wstring Decimal(ULONG_PTR value) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

// Starts the helper suspended, with inheritable copies of the channel's
// handles that live only for this call: the Launcher's own handles are
// never inheritable, so nothing it starts later (the game) can take them.
HANDLE StartHelper(ModuleHost& host) {
  std::wstring path = HelperPath();
  if (path.empty()) return nullptr;
  HANDLE copies[kModuleHostHandles] = {};
  bool copied = true;
  for (int i = 0; i < kModuleHostHandles; ++i) {
    copied = copied && DuplicateHandle(GetCurrentProcess(), host.handles[i], GetCurrentProcess(), &copies[i], 0,
                                       TRUE, DUPLICATE_SAME_ACCESS);
  }
  HANDLE process = nullptr;
  if (copied) {
    std::wstring line = L"\"" + path + L"\"";
    for (HANDLE copy : copies) line += L" " + Decimal(reinterpret_cast<ULONG_PTR>(copy));
    InheritOnly inherit(copies, kModuleHostHandles);
    StartupInfoEx startup{};
    startup.StartupInfo.cb = inherit.Attributes() != nullptr ? sizeof startup : sizeof startup.StartupInfo;
    startup.lpAttributeList = inherit.Attributes();
    DWORD flags = CREATE_SUSPENDED | CREATE_DEFAULT_ERROR_MODE | BreakawayFlag() |
                  (inherit.Attributes() != nullptr ? kExtendedStartupInfoPresent : 0);
    PROCESS_INFORMATION started{};
    if (CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, flags, nullptr, nullptr,
                       &startup.StartupInfo, &started)) {
      // Where the helper cannot join the job, its watch on the Launcher
      // still ends it with the Launcher.
      if (host.job != nullptr) AssignProcessToJobObject(host.job, started.hProcess);
      ResumeThread(started.hThread);
      CloseHandle(started.hThread);
      process = started.hProcess;
    }
  }
  for (HANDLE& copy : copies) CloseIfOpen(copy);
  return process;
}

// Ends the helper and waits, windows served, until it is gone: only then
// has it let go of the module it held.
void EndHelper(ModuleHost& host) {
  if (host.process == nullptr) return;
  TerminateProcess(host.process, 1);
  WaitKeepingWindowsPainted(&host.process, 1, 5000);
}

}  // namespace

ModuleHost* StartModuleHost(ModuleHostProgram) {
  auto* host = new ModuleHost;
  host->handles[kSection] =
      CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kModuleHostSectionBytes, nullptr);
  host->handles[kRequestReady] = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  host->handles[kAnswerReady] = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &host->handles[kLauncher],
                  SYNCHRONIZE, FALSE, 0);
  for (HANDLE handle : host->handles) {
    if (handle == nullptr) {
      Release(host);
      return nullptr;
    }
  }
  host->section = static_cast<unsigned char*>(
      MapViewOfFile(host->handles[kSection], FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, kModuleHostSectionBytes));
  host->job = MakeJob();
  host->process = host->section != nullptr ? StartHelper(*host) : nullptr;
  if (host->process == nullptr) {
    Release(host);
    return nullptr;
  }
  return host;
}

ModuleHostReply AskModuleHost(ModuleHost& host, const std::string& request, unsigned timeoutMs,
                              std::vector<unsigned char>& answer) {
  answer.clear();
  auto* sizes = reinterpret_cast<ModuleHostSizes*>(host.section);
  if (request.size() > kModuleHostRequestBytes) return ModuleHostReply::answered;  // no module has such a path
  std::memcpy(host.section + kModuleHostRequestAt, request.data(), request.size());
  sizes->requestBytes = static_cast<LONG>(request.size());
  sizes->answerBytes = 0;
  ResetEvent(host.handles[kAnswerReady]);
  SetEvent(host.handles[kRequestReady]);

  HANDLE waitFor[2] = {host.handles[kAnswerReady], host.process};
  int woke = WaitKeepingWindowsPainted(waitFor, 2, timeoutMs);
  if (woke == 0) {
    // The size is the helper's word: read once, and never past the room.
    LONG bytes = sizes->answerBytes;
    if (bytes > 0 && static_cast<std::size_t>(bytes) <= kModuleHostAnswerBytes)
      answer.assign(host.section + kModuleHostAnswerAt, host.section + kModuleHostAnswerAt + bytes);
    return ModuleHostReply::answered;
  }
  if (woke == 1) return ModuleHostReply::ended;
  EndHelper(host);
  return ModuleHostReply::silent;
}

void CloseModuleHost(ModuleHost* host) {
  if (host == nullptr) return;
  if (host->process != nullptr && WaitForSingleObject(host->process, 0) == WAIT_TIMEOUT) TerminateProcess(host->process, 0);
  Release(host);
}

}  // namespace platform
