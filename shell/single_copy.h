// shell/single_copy.h: one Launcher per logon session, whatever the timing
// of the copies the player starts.
#pragma once

#include <cstdint>

#include "platform/instance_lock.h"

// The session lock the running Launcher holds, named after the product.
constexpr const char* kLauncherLockName = "Tarvo Demo Launcher";
// How long a copy that finds the lock held keeps looking for the holder's
// window and waiting for the lock: in slices, so that both are tried in
// turn.
constexpr std::uint32_t kLockWaitSliceMs = 100;
constexpr int kLockWaitSlices = 50;

// Decides whether this process is the one Launcher. True when it holds the
// lock (kept in `lock` for the whole run and released at its very end), or
// when the system gives no lock to go by. False when another copy runs: its
// window was brought forward when it showed one within the wait, and
// `lock` is closed again.
bool BecomeTheOneLauncher(platform::InstanceLock& lock);
