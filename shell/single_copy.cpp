// shell/single_copy.cpp: BecomeTheOneLauncher over the session lock and the
// process list.
#include "shell/single_copy.h"

#include <string>

#include "platform/file_name.h"
#include "platform/folders.h"
#include "platform/foreground.h"
#include "shell/main_window.h"
#include "shell/running_copy_window.h"
#include "state/launcher_state.h"

namespace {

// The running copy may have been started from a file of any name. Processes
// running this copy's own file name are asked first (their modules confirm
// the name, an elevated copy is judged by its listed name); a copy under
// another name is known by its windows: the main window, or a message the
// Launcher shows without one.
bool BringTheOtherCopyForward(const std::string& ownFileName) {
  return BringRunningCopyForward(ownFileName.c_str()) ||
         platform::BringOtherProcessDialogForward({kMainWindowCaption, kLauncherCaption});
}

std::string OwnFileName() {
  const std::string path = platform::ProgramFilePath();
  return path.empty() ? std::string("TARVODEM.EXE") : std::string(platform::FileNamePart(path.c_str()));
}

}  // namespace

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
  const std::string ownFileName = OwnFileName();
  for (int slice = 0;; ++slice) {
    if (BringTheOtherCopyForward(ownFileName)) break;
    if (slice == kLockWaitSlices) break;  // the holder runs on but shows nothing: it is the one
    if (platform::AwaitInstanceLock(lock, kLockWaitSliceMs)) return true;
    // A holder's lock this process may not open (an elevated copy's) gives
    // no handle to wait on; the lock goes away with that copy's last
    // handle, and then this process can create it.
    if (lock == nullptr && platform::ClaimInstanceLock(kLauncherLockName, lock) == platform::LockClaim::taken)
      return true;
  }
  platform::ReleaseInstanceLock(lock);
  return false;
}
