// shell/process_detection.h: counting the processes that run a program.
#pragma once

#include <cstdint>

// True when at least minimumCount running processes were started from the
// executable `name`: a full path (it holds a backslash) is compared with
// each process's full path, a bare name with its module name, both ignoring
// case. False when fewer are found or the process list is not available.
bool IsProgramRunning(const char* name, std::int32_t minimumCount);

// Brings the window of another process running `name` (matched as above)
// to the front, so that a player who started the program twice sees the
// copy already running. True when one such process had a window to show.
bool BringRunningCopyForward(const char* name);
