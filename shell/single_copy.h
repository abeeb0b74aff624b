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
//      the window is the one the holder names in its window record
//      (kLauncherWindowRecordName, beside the lock: its main window, from
//      the moment it exists until it ends), brought forward only while it
//      is still a shown window of the process named there, so a copy under
//      any file name is found; failing that, a window of another process
//      running this copy's own file name. Other programs' windows are never
//      looked at, whatever their captions;
//    - the lock let go (or left behind by a holder that ended) is taken,
//      and the copy runs as the one Launcher;
//    - neither within the time: the copy ends with 0 all the same.
// 3. Elevated holder. A lock or record made by an elevated copy cannot be
//    opened by a plain one: the copy has no handle to wait on, so each
//    slice it sleeps and tries to create the lock anew, which succeeds once
//    that copy and its lock are gone; meanwhile the holder is looked for
//    only under this copy's own file name.
// 4. Release. The run closes its record and lets go of the lock at its
//    very end, after the settings are written, so that a copy waiting for
//    it reads what this one stored (shell/launcher_run.cpp).
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "platform/instance_lock.h"

// The session lock the running Launcher holds, named after the product.
constexpr const char* kLauncherLockName = "Tarvo Demo Launcher";
// The record beside it that names the window to bring forward; a name of
// its own, since objects of different kinds cannot share one.
constexpr const char* kLauncherWindowRecordName = "Tarvo Demo Launcher window";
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

// The main window `window` exists (null: it has ended): recorded for the
// copies started from now on. Nothing is recorded when the system gives no
// record; a later copy then finds this one as if it had no window.
void PublishLauncherWindow(platform::WindowHandle window);

// Closes the record at the end of the run.
void CloseLauncherWindowRecord();
