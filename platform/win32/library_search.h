// platform/win32/library_search.h: where the system looks for the libraries
// this process loads by name.
#pragma once

namespace platform {

// Takes the current folder out of the library search for the rest of the
// process: SetDllDirectoryA("") (Windows XP SP1 and later), and, where the
// system has it (Windows 8, or 7 and Vista with the update that added it),
// SetDefaultDllDirectories with the program's folder, the system folder
// and the folders added by the program. A library planted in whatever
// folder the Launcher is started from can then not stand in for a system
// one. Both are looked up, so that the Launcher still starts without them.
void KeepCurrentFolderOutOfLibrarySearch();

}  // namespace platform
