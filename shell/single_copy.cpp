// shell/single_copy.cpp: BecomeTheOneLauncher over the session lock and the
// process list.
#include "shell/single_copy.h"

#include <string>

#include "platform/file_name.h"
#include "platform/folders.h"
#include "platform/foreground.h"
#include "platform/window_record.h"
#include "shell/running_copy_window.h"
#include "state/launcher_state.h"

namespace {

// The holder names its window in its record; a copy under this copy's own
// file name (one that cannot be read: an elevated holder's, or one showing
// only a message) is also found in the process list.
bool BringTheOtherCopyForward(const std::string& ownFileName) {
  platform::RecordedWindow recorded;
  if (platform::ReadWindowRecord(kLauncherWindowRecordName, recorded) == platform::WindowRecordRead::found &&
      platform::BringWindowForward(recorded.window, recorded.processId))
    return true;
  return BringRunningCopyForward(ownFileName.c_str());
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

void PublishLauncherWindow(platform::WindowHandle window) {
  LauncherState& state = TheLauncher();
  if (window == nullptr && state.windowRecord == nullptr) return;  // nothing recorded to take back
  platform::WriteWindowRecord(kLauncherWindowRecordName, window, state.windowRecord);
}

void CloseLauncherWindowRecord() { platform::CloseWindowRecord(TheLauncher().windowRecord); }
