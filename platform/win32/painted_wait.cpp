// platform/win32/painted_wait.cpp: RunKeepingWindowsPainted.
#include "platform/win32/painted_wait.h"

#include <windows.h>

#include "platform/win32/message_wait.h"
#include "platform/win32/system_library.h"

namespace platform {

namespace {

struct Work {
  void (*run)(void*);
  void* data;
};

DWORD WINAPI RunWork(void* parameter) {
  const Work& work = *static_cast<const Work*>(parameter);
  using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
  using CoUninitializeFunction = void(WINAPI*)();
  constexpr DWORD kApartmentThreaded = 0x2;  // COINIT_APARTMENTTHREADED
  constexpr DWORD kDisableOle1Dde = 0x4;     // COINIT_DISABLE_OLE1DDE
  auto initialize = SystemLibraryFunction<CoInitializeExFunction>("OLE32.DLL", "CoInitializeEx");
  auto uninitialize = SystemLibraryFunction<CoUninitializeFunction>("OLE32.DLL", "CoUninitialize");
  const bool com = initialize != nullptr && SUCCEEDED(initialize(nullptr, kApartmentThreaded | kDisableOle1Dde));
  work.run(work.data);
  // The thread that started COM ends it, once per successful start.
  if (com && uninitialize != nullptr) uninitialize();
  return 0;
}

}  // namespace

bool RunKeepingWindowsPainted(void (*work)(void*), void* data) {
  Work job{work, data};
  HANDLE thread = CreateThread(nullptr, 0, RunWork, &job, 0, nullptr);
  if (thread == nullptr) return false;
  // The work may wait for the player as long as it likes: no time limit,
  // and the job it reads lives on this frame until the thread has ended.
  while (WaitKeepingWindowsPainted(&thread, 1, INFINITE) != 0) {
    if (WaitForSingleObject(thread, 0) == WAIT_OBJECT_0) break;  // a failed wait: look again
  }
  CloseHandle(thread);
  return true;
}

}  // namespace platform
