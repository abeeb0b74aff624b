// platform/instance_lock.h: a lock named in the player's session that
// one process at a time holds, so that copies of a program started at the
// same moment agree on which of them runs. Implemented by
// platform/win32/instance_lock.cpp (a named mutex) and
// platform/host/instance_lock.cpp.
#pragma once

#include <cstdint>

namespace platform {

// What this process keeps of the lock for as long as it runs: null when
// it could not open the lock at all.
using InstanceLock = void*;

enum class LockClaim {
  taken,           // this process holds the lock now
  heldByAnother,   // another process holds it
  notAvailable,    // the system gave no lock of that name; nothing can be told
};

// Creates the lock `name` in the session, or opens it when it exists, and
// takes it when no process holds it (also when its holder ended without
// letting go). `lock` receives what to keep, null when the holder's lock
// may not be opened from this process (a holder that runs elevated).
LockClaim ClaimInstanceLock(const char* name, InstanceLock& lock);

// Waits up to `milliseconds` for the holder to let go of the lock (or to
// end) and takes it then. True when this process holds the lock. Without a
// handle (`lock` null) there is nothing to wait on: the time just passes,
// and the result is false.
bool AwaitInstanceLock(InstanceLock lock, std::uint32_t milliseconds);

// Lets go of the lock if this process holds it, and closes it.
void ReleaseInstanceLock(InstanceLock& lock);

}  // namespace platform
