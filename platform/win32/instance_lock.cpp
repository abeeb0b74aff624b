// platform/win32/instance_lock.cpp: platform/instance_lock.h over a named
// mutex.
#include "platform/instance_lock.h"

#include <windows.h>

#include <string>

namespace {

// Takes a mutex this process has open without waiting: free, or left
// behind by a holder that ended without releasing it.
bool TakeNow(HANDLE mutex) {
  DWORD result = WaitForSingleObject(mutex, 0);
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

}  // namespace

namespace platform {

LockClaim ClaimInstanceLock(const char* name, InstanceLock& lock) {
  // "Local\" keeps the lock to the player's own session (a "Run as"
  // account in the same session shares it): another
  // player's Launcher on the same machine is no reason to stop.
  const std::string sessionName = std::string("Local\\") + name;
  HANDLE mutex = CreateMutexA(nullptr, TRUE, sessionName.c_str());
  DWORD error = GetLastError();
  lock = mutex;
  if (mutex == nullptr) {
    // A mutex created by an elevated copy refuses plain processes the
    // access CreateMutexA asks for: that copy runs.
    return error == ERROR_ACCESS_DENIED ? LockClaim::heldByAnother : LockClaim::notAvailable;
  }
  // On an existing mutex the initial ownership is not granted; its holder
  // may have let go already, as a copy at its very end does.
  if (error != ERROR_ALREADY_EXISTS || TakeNow(mutex)) return LockClaim::taken;
  return LockClaim::heldByAnother;
}

bool AwaitInstanceLock(InstanceLock lock, std::uint32_t milliseconds) {
  if (lock == nullptr) {
    Sleep(milliseconds);
    return false;
  }
  DWORD result = WaitForSingleObject(static_cast<HANDLE>(lock), milliseconds);
  return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

void ReleaseInstanceLock(InstanceLock& lock) {
  if (lock == nullptr) return;
  // Fails harmlessly when this process does not hold it.
  ReleaseMutex(static_cast<HANDLE>(lock));
  CloseHandle(static_cast<HANDLE>(lock));
  lock = nullptr;
}

}  // namespace platform
