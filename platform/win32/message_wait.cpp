// platform/win32/message_wait.cpp: WaitKeepingWindowsPainted.
#include "platform/win32/message_wait.h"

namespace platform {

namespace {

bool IsInput(const MSG& message) {
  UINT m = message.message;
  return (m >= WM_KEYFIRST && m <= WM_KEYLAST) || (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) || m == WM_SYSCOMMAND;
}

// Serves every message waiting now. MsgWaitForMultipleObjects wakes only for
// input that is new since the queue was last looked at, so the queue is
// emptied after each wake, not one message per wake. A quit request is kept
// in `quit` for the loop that owns the thread's message pump.
void ServeWaitingMessages(bool& quit, WPARAM& quitCode) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      quit = true;
      quitCode = message.wParam;
      continue;
    }
    if (IsInput(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

int WaitKeepingWindowsPainted(const HANDLE* handles, DWORD count, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  bool quit = false;
  WPARAM quitCode = 0;
  int result = -1;
  for (;;) {
    // Each call gets the time left of the whole wait, not the whole time
    // again; a wait without end stays one.
    DWORD spent = GetTickCount() - start;
    DWORD left = timeoutMs == INFINITE ? INFINITE : spent >= timeoutMs ? 0 : timeoutMs - spent;
    DWORD woke = MsgWaitForMultipleObjects(count, handles, FALSE, left, QS_ALLINPUT);
    if (woke < WAIT_OBJECT_0 + count) {
      result = static_cast<int>(woke - WAIT_OBJECT_0);
      break;
    }
    if (woke != WAIT_OBJECT_0 + count) break;  // time-out or failure
    ServeWaitingMessages(quit, quitCode);
  }
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
  return result;
}

}  // namespace platform
