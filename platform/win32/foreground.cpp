// platform/win32/foreground.cpp: platform/foreground.h over USER32.
#include "platform/foreground.h"

#include <windows.h>

namespace {

// The process of a window the player can see on its own (visible, owned by
// no other window); 0 for any other window.
DWORD ProcessOfShownTopWindow(HWND window) {
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr) return 0;
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

struct TopWindowSearch {
  DWORD processId;
  HWND found;
};

// EnumWindows documents no order; Windows and Wine go from the top of the Z
// order down, so the first visible unowned window of the process is the one
// it shows in front. Any of its unowned windows would do: the popup it has
// open on top is found from there.
BOOL CALLBACK MatchTopWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TopWindowSearch*>(data);
  if (ProcessOfShownTopWindow(window) != search->processId) return TRUE;
  search->found = window;
  return FALSE;
}

// Restores `window` of process `processId` if minimised and puts it, or
// the dialog or message it has open on top, in front.
void Raise(HWND window, DWORD processId) {
  // The asynchronous call cannot hang this process on a copy that has
  // stopped answering; restoring also shows the dialogs the window owns.
  if (IsIconic(window)) ShowWindowAsync(window, SW_RESTORE);
  // This process was started by the player, so Windows lets it choose the
  // foreground window; the other copy, started earlier, may not take the
  // foreground by itself. Passing the right on covers its own activation
  // when the restore arrives.
  AllowSetForegroundWindow(processId);
  HWND popup = GetLastActivePopup(window);
  SetForegroundWindow(popup != nullptr ? popup : window);
}

}  // namespace

namespace platform {

bool BringProcessWindowForward(std::uint32_t processId) {
  TopWindowSearch search{processId, nullptr};
  EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return false;
  Raise(search.found, processId);
  return true;
}

bool BringWindowForward(std::uint32_t window, std::uint32_t processId) {
  // A handle is 32 bits wide in every process of the session.
  HWND shown = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(window));
  if (shown == nullptr || processId == 0 || processId == GetCurrentProcessId() || !IsWindow(shown)) return false;
  // The handle of a window that is gone may name another program's window
  // now; only the pair of window and process is a match.
  if (ProcessOfShownTopWindow(shown) != processId) return false;
  Raise(shown, processId);
  return true;
}

}  // namespace platform
