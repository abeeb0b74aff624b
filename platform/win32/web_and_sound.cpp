// platform/win32/web_and_sound.cpp: platform/web_and_sound.h over SHELL32
// and WINMM.
#include "platform/web_and_sound.h"

#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>

namespace platform {

bool OpenWebAddress(WindowHandle owner, const char* address) {
  HINSTANCE result = ShellExecuteA(static_cast<HWND>(owner), nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
  // Results of 32 and below are errors.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

static_assert(kSoundResource == SND_RESOURCE && kSoundAsync == SND_ASYNC && kSoundNoDefault == SND_NODEFAULT,
              "the seam's sound flags are the system's");

void PlaySoundResource(ModuleHandle module, const char* name, unsigned flags) {
  PlaySoundA(name, static_cast<HMODULE>(module), flags);
}

}  // namespace platform
