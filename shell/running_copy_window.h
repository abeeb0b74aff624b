// shell/running_copy_window.h: finding the window of another copy of a
// program in the system's process list.
#pragma once

// Brings the window of another process running the executable `name` to
// the front, so that a player who started the program twice sees the copy
// already running. A full path (it holds a backslash) is compared with each
// process's full path, a bare name with its module name, both ignoring
// case. A process whose modules this one may not read (a copy running
// elevated, or one whose module list never settles) is judged by the name
// the process list gives, and asked after the others. True when one such
// process had a window to show.
bool BringRunningCopyForward(const char* name);
