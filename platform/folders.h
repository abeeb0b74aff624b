// platform/folders.h: the process's current folder and the path of the
// running program's own file. Implemented by platform/win32/folders.cpp and
// platform/host/folders.cpp.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The full path of the running program's file, as the system started it
// (it may hold short names); empty when it cannot be read whole.
std::string ProgramFilePath();

// The current folder as the system reports it: a full path without a
// trailing backslash, except at a root ("C:\\"); empty when it cannot be
// read.
std::string CurrentFolder();

// The folders the system's process start looks in for a program named
// without a folder, after the starting program's own folder and the current
// one, in the order it looks: the system folder, the 16-bit system folder,
// the Windows folder, then each folder of PATH. Folders that cannot be read
// are left out.
std::vector<std::string> SystemProgramFolders();

// Makes `folder` the current folder; false when the system refuses (it does
// not exist, no access).
bool SetCurrentFolder(const std::string& folder);

// The path with each of its parts in its long form ("C:\\PROGRA~1\\Tarvo"
// -> "C:\\Program Files\\Tarvo"); the path unchanged when the system cannot
// tell (a part is missing or cannot be looked at).
std::string LongPathForm(const std::string& path);

}  // namespace platform
