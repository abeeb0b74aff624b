// platform/win32/web_and_sound.cpp: platform/web_and_sound.h over SHELL32
// and WINMM. Both libraries are loaded when first used: a run that goes
// straight to the game needs neither, and loading them at start costs it
// time.
#include "platform/web_and_sound.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

#include "platform/win32/system_library.h"

namespace platform {

namespace {

// ShellExecuteA may hand the address to a handler that is a COM object (a
// browser can register its web-address handler that way); Windows asks for
// COM on the calling thread first, as a single-threaded apartment. Done
// once, before the first address; it lasts until the Launcher ends. A
// thread that already has COM in another mode keeps it.
bool StartCom() {
  using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
  constexpr DWORD kApartmentThreaded = 0x2;  // COINIT_APARTMENTTHREADED
  constexpr DWORD kDisableOle1Dde = 0x4;     // COINIT_DISABLE_OLE1DDE
  auto coInitializeEx = SystemLibraryFunction<CoInitializeExFunction>("OLE32.DLL", "CoInitializeEx");
  return coInitializeEx != nullptr && SUCCEEDED(coInitializeEx(nullptr, kApartmentThreaded | kDisableOle1Dde));
}

}  // namespace

bool OpenWebAddress(WindowHandle owner, const char* address) {
  static const auto shellExecute = SystemLibraryFunction<decltype(&ShellExecuteA)>("SHELL32.DLL", "ShellExecuteA");
  if (shellExecute == nullptr) return false;
  [[maybe_unused]] static const bool comStarted = StartCom();
  HINSTANCE result = shellExecute(static_cast<HWND>(owner), nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
  // Results of 32 and below are errors.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

static_assert(kSoundResource == SND_RESOURCE && kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT,
              "the seam's sound flags are the system's");

void PlaySoundResource(ModuleHandle module, const char* name, unsigned flags) {
  static const auto playSound = SystemLibraryFunction<decltype(&PlaySoundA)>("WINMM.DLL", "PlaySoundA");
  if (playSound != nullptr) playSound(name, static_cast<HMODULE>(module), flags);
}

}  // namespace platform
