// platform/win32/message_wait.h: waiting for kernel objects on a thread that
// owns windows, without those windows going "Not Responding".
#pragma once

#include <windows.h>

namespace platform {

// Waits until one of `handles` (at most MAXIMUM_WAIT_OBJECTS - 1) is
// signalled or `timeoutMs` has passed in all, serving the thread's messages
// meanwhile: its windows keep painting, messages sent by other threads and
// programs are answered, and Windows never counts the thread hung. Keyboard
// and mouse input, and posted system commands (the taskbar's "Close
// window"), that arrive meanwhile are dropped: nothing the player does
// reaches a window before the wait ends. `timeoutMs` may be INFINITE.
// Returns the index of the signalled handle, or -1 when the time ran out or
// the wait failed.
int WaitKeepingWindowsPainted(const HANDLE* handles, DWORD count, DWORD timeoutMs);

}  // namespace platform
