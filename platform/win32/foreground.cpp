// platform/win32/foreground.cpp: platform/foreground.h over USER32.
#include "platform/foreground.h"

#include <windows.h>

#include <cstring>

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

struct CaptionSearch {
  std::initializer_list<const char*> captions;
  DWORD found;
};

bool IsOneOf(const char* text, std::initializer_list<const char*> captions) {
  for (const char* caption : captions) {
    if (std::strcmp(text, caption) == 0) return true;
  }
  return false;
}

// The dialog manager's windows are of the class "#32770".
BOOL CALLBACK MatchCaptionedDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<CaptionSearch*>(data);
  DWORD owner = ProcessOfShownTopWindow(window);
  if (owner == 0 || owner == GetCurrentProcessId()) return TRUE;
  char text[256];
  char className[16];
  // For another process's window GetWindowTextA reads the caption the
  // system keeps, without sending it a message.
  if (GetClassNameA(window, className, sizeof className) == 0 || std::strcmp(className, "#32770") != 0) return TRUE;
  if (GetWindowTextA(window, text, sizeof text) == 0 || !IsOneOf(text, search->captions)) return TRUE;
  search->found = owner;
  return FALSE;
}

}  // namespace

namespace platform {

bool BringOtherProcessDialogForward(std::initializer_list<const char*> captions) {
  CaptionSearch search{captions, 0};
  EnumWindows(MatchCaptionedDialog, reinterpret_cast<LPARAM>(&search));
  return search.found != 0 && BringProcessWindowForward(search.found);
}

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
