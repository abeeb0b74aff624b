// platform/win32/web_and_sound.cpp: platform/web_and_sound.h over SHELL32
// and WINMM. Both libraries are loaded when first used: a run that goes
// straight to the game needs neither, and loading them at start costs it
// time.
#include "platform/web_and_sound.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

#include "platform/win32/shell_com.h"
#include "platform/win32/system_library.h"

namespace platform {

bool OpenWebAddress(WindowHandle owner, const char* address) {
  static const auto shellExecute = SystemLibraryFunction<decltype(&ShellExecuteA)>("SHELL32.DLL", "ShellExecuteA");
  if (shellExecute == nullptr) return false;
  StartComForShell();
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
