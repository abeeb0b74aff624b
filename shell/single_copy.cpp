// shell/single_copy.cpp: BecomeTheOneLauncher over the session lock and the
// process list.
#include "shell/single_copy.h"

#include "shell/process_detection.h"

bool BecomeTheOneLauncher(platform::InstanceLock& lock) {
  switch (platform::ClaimInstanceLock(kLauncherLockName, lock)) {
    case platform::LockClaim::taken: return true;
    // Without a lock nothing tells the copies apart; a Launcher that shows
    // nothing would look broken, so this one runs.
    case platform::LockClaim::notAvailable: return true;
    case platform::LockClaim::heldByAnother: break;
  }
  // The holder may have no window yet (started at the same moment, still
  // setting up) or none any more (it is ending after starting the game and
  // lets go of the lock at its very end). So this copy looks for the window
  // and waits for the lock in turn, for a bounded time.
  for (int slice = 0;; ++slice) {
    if (BringRunningCopyForward("TARVODEM.EXE")) break;
    if (slice == kLockWaitSlices) break;  // the holder runs on but shows nothing: it is the one
    if (platform::AwaitInstanceLock(kLauncherLockName, lock, kLockWaitSliceMs)) return true;
  }
  platform::ReleaseInstanceLock(lock);
  return false;
}
