// platform/win32/foreground.cpp: platform/foreground.h over USER32.
#include "platform/foreground.h"

#include <windows.h>

namespace {

struct TopWindowSearch {
  DWORD processId;
  HWND found;
};

// EnumWindows goes from the top of the Z order down, so the first visible
// unowned window of the process is the one it shows in front.
BOOL CALLBACK MatchTopWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TopWindowSearch*>(data);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr)
    return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

namespace platform {

bool BringProcessWindowForward(std::uint32_t processId) {
  TopWindowSearch search{processId, nullptr};
  EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return false;
  // The asynchronous call cannot hang this process on a copy that has
  // stopped answering; restoring also shows the dialogs the window owns.
  if (IsIconic(search.found)) ShowWindowAsync(search.found, SW_RESTORE);
  // This process was started by the player, so Windows lets it choose the
  // foreground window; the other copy, started earlier, may not take the
  // foreground by itself. Passing the right on covers its own activation
  // when the restore arrives.
  AllowSetForegroundWindow(processId);
  HWND popup = GetLastActivePopup(search.found);
  SetForegroundWindow(popup != nullptr ? popup : search.found);
  return true;
}

}  // namespace platform
