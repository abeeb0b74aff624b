// platform/win32/painted_wait.h: doing a blocking piece of work, such as a
// call that waits for the player in a window of the system's, without the
// calling thread's windows going unpainted or "Not Responding".
#pragma once

namespace platform {

// Runs `work(data)` on a thread of its own, with COM started there as the
// shell's functions ask (a single-threaded apartment without OLE1 DDE),
// while the calling thread waits for it serving its messages
// (WaitKeepingWindowsPainted: its windows keep painting, the player's input
// to them is dropped). False when no thread could be made; `work` has not
// run then.
bool RunKeepingWindowsPainted(void (*work)(void*), void* data);

}  // namespace platform
