// platform/host/instance_lock.cpp: platform/instance_lock.h over a table of
// named locks that behaves as Windows' named mutexes do: creating one that
// exists opens it without taking it, a holder that ends leaves it abandoned
// for the next taker, it is gone with its last handle, and one an elevated
// process created refuses plain processes.
#include "platform/instance_lock.h"
#include "platform/window_record.h"

#include "platform/host/host_allocations.h"
#include "platform/host/host_state.h"

namespace {

// Names match exactly as given, case included. The pointer points into the table and dangles once
// ClaimInstanceLock or CloseHandle erases that entry.
host::HostInstanceLock* Find(const std::string& name) {
  auto& locks = host::State().instanceLocks;
  auto found = locks.find(name);
  return found == locks.end() ? nullptr : &found->second;
}

// Handles are a counter cast to a pointer, starting at 0x5000 and never reused. Each belongs to
// the process current at the time it is opened, and it adds one to the lock's handle count.
platform::InstanceLock OpenHandle(const std::string& name, host::HostInstanceLock& lock) {
  auto& state = host::State();
  auto handle = reinterpret_cast<platform::InstanceLock>(state.nextLockHandle++);
  state.lockHandles[handle] = {name, state.currentProcessId};
  ++lock.handles;
  return handle;
}

// An unknown or already closed handle is ignored. Closing the last handle erases the lock even if
// a holder is still recorded.
void CloseHandle(platform::InstanceLock handle) {
  auto& state = host::State();
  auto open = state.lockHandles.find(handle);
  if (open == state.lockHandles.end()) return;
  // Copied because erasing the handle entry destroys the string the lookup would use.
  std::string name = open->second.name;
  state.lockHandles.erase(open);
  host::HostInstanceLock* lock = Find(name);
  if (lock && --lock->handles == 0) state.instanceLocks.erase(name);
}

// Takes the lock behind a handle of the calling process when nobody holds it.
bool TakeNow(platform::InstanceLock handle) {
  auto& state = host::State();
  auto open = state.lockHandles.find(handle);
  if (open == state.lockHandles.end()) return false;
  host::HostInstanceLock* lock = Find(open->second.name);
  if (lock == nullptr) return false;
  // A free or abandoned lock goes to the caller. A lock the caller already holds also answers
  // true, so taking it twice succeeds.
  if (lock->holder == 0) lock->holder = state.currentProcessId;
  return lock->holder == state.currentProcessId;
}

}  // namespace

namespace platform {

// SystemAllocations keeps this bookkeeping out of allocation-failure tests. A new name makes the
// caller its creator and holder. Otherwise a handle is opened and the lock is taken only if free.
// For example, if process 7 holds "X" and process 9 claims it, 9 gets an open handle and
// heldByAnother, and that handle can be passed to AwaitInstanceLock later.
LockClaim ClaimInstanceLock(const char* name, InstanceLock& lock) {
  host::SystemAllocations system;
  lock = nullptr;
  auto& state = host::State();
  if (state.refuseInstanceLocks) return LockClaim::notAvailable;
  host::HostInstanceLock* existing = Find(name);
  if (existing == nullptr) {
    host::HostInstanceLock& created = state.instanceLocks[name];
    created.creator = state.currentProcessId;
    lock = OpenHandle(name, created);
    created.holder = state.currentProcessId;
    return LockClaim::taken;
  }
  // Refused before any handle opens, so `lock` stays null.
  if (existing->refusesOthers && existing->creator != state.currentProcessId) return LockClaim::heldByAnother;
  lock = OpenHandle(name, *existing);
  return TakeNow(lock) ? LockClaim::taken : LockClaim::heldByAnother;
}

// The timeout is ignored. The hook runs first so a test can end or release the other copy, and
// then exactly one attempt is made.
bool AwaitInstanceLock(InstanceLock lock, std::uint32_t) {
  host::SystemAllocations system;
  auto& state = host::State();
  ++state.lockWaits;
  if (state.lockWaitHook) state.lockWaitHook();
  return lock != nullptr && TakeNow(lock);
}

// Only the holder frees the lock and logs the ordered call. The handle is closed and nulled either
// way.
void ReleaseInstanceLock(InstanceLock& lock) {
  host::SystemAllocations system;
  auto& state = host::State();
  auto open = state.lockHandles.find(lock);
  if (open != state.lockHandles.end()) {
    host::HostInstanceLock* held = Find(open->second.name);
    if (held && held->holder == state.currentProcessId) {
      held->holder = 0;
      state.orderedCalls.push_back("release lock " + open->second.name);
    }
  }
  CloseHandle(lock);
  lock = nullptr;
}

}  // namespace platform

namespace host {

// The current process is switched for the claim so that the handle belongs to `processId`.
// `elevated` applies only if that process created the lock.
void HoldInstanceLock(std::uint32_t processId, const std::string& name, bool elevated) {
  auto& state = State();
  std::uint32_t caller = state.currentProcessId;
  state.currentProcessId = processId;
  platform::InstanceLock lock = nullptr;
  platform::ClaimInstanceLock(name.c_str(), lock);
  state.currentProcessId = caller;
  HostInstanceLock* held = Find(name);
  if (held && held->creator == processId) held->refusesOthers = elevated;
}

// Handles are gathered first because CloseHandle erases entries from the map being walked.
void EndProcessHoldingLocks(std::uint32_t processId) {
  auto& state = State();
  for (auto& [name, lock] : state.instanceLocks) {
    if (lock.holder == processId) lock.holder = 0;  // abandoned: the next claim or wait takes it
  }
  std::vector<platform::InstanceLock> handles;
  for (const auto& [handle, open] : state.lockHandles) {
    if (open.process == processId) handles.push_back(handle);
  }
  for (platform::InstanceLock handle : handles) CloseHandle(handle);
  std::vector<platform::WindowRecord> records;
  for (const auto& [handle, name] : state.windowRecordHandles) {
    if (state.windowRecords[name].writer == processId) records.push_back(handle);
  }
  for (platform::WindowRecord record : records) platform::CloseWindowRecord(record);
}

// Also 0 when no lock has this name.
std::uint32_t InstanceLockHolder(const std::string& name) {
  HostInstanceLock* lock = Find(name);
  return lock ? lock->holder : 0;
}

void RefuseInstanceLocks(bool refuse) { State().refuseInstanceLocks = refuse; }
void SetInstanceLockWaitHook(std::function<void()> hook) { State().lockWaitHook = std::move(hook); }
int InstanceLockWaits() { return State().lockWaits; }

}  // namespace host
