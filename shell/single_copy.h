// shell/single_copy.h: one Launcher per session, whatever the timing
// of the copies the player starts.
//
// The whole protocol, in one place:
// 1. Claim. First thing in a run, before any setting is read, the copy
//    claims the session lock kLauncherLockName (a named mutex in the
//    session's own namespace, platform/instance_lock.h). Taken: it is the
//    one Launcher and holds the lock for the whole run. No lock to be had
//    at all (the name belongs to an object of another kind): it runs, since
//    a Launcher that shows nothing would look broken.
// 2. Held by another. The holder may be showing its window, still setting
//    up (started at the same moment), or ending after starting the game.
//    So the copy, in turn, looks for the holder's window and waits a slice
//    for the lock, up to kLockWaitSlices slices of kLockWaitSliceMs:
//    - a window found is brought forward (restored, and its open dialog or
//      message put in front), and the copy ends with 0, touching nothing;
//      the window is looked for among processes running this copy's own
//      file name, then among other processes' dialogs captioned as the
//      Launcher's, so a copy under any file name is found;
//    - the lock let go (or left behind by a holder that ended) is taken,
//      and the copy runs as the one Launcher;
//    - neither within the time: the copy ends with 0 all the same.
// 3. Elevated holder. A lock made by an elevated copy cannot be opened by a
//    plain one: the copy has no handle to wait on, so each slice it sleeps
//    and tries to create the lock anew, which succeeds once that copy and
//    its lock are gone.
// 4. Release. The run lets go of the lock at its very end, after the
//    settings are written, so that a copy waiting for it reads what this
//    one stored (shell/launcher_run.cpp).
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
