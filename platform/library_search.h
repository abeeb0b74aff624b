// platform/library_search.h: where the system looks for the libraries this
// process, and the programs it starts, load by name. Implemented by
// platform/win32/library_search.cpp and platform/host/library_search.cpp.
#pragma once

namespace platform {

// Takes the current folder out of the library search for the rest of the
// process: SetDllDirectoryA("") (Windows XP SP1 and later, looked up so
// that the Launcher still starts without it). A library planted in whatever
// folder the Launcher is started from can then not stand in for one the
// Launcher or a system library loads by name. The rest of the search stays
// as the system has it: the program's folder, the system folders and PATH,
// where a renderer module's own helper libraries may lie.
void KeepCurrentFolderOutOfLibrarySearch();

// Windows passes the folder set with SetDllDirectoryA on to every program
// this process starts. While an object of this class lives, the library
// search is the one the Launcher started with, so that the game starts
// with the search it would have had from Explorer; then the current folder
// is kept out again.
class LibrarySearchAsFoundAtStart {
 public:
  LibrarySearchAsFoundAtStart();
  ~LibrarySearchAsFoundAtStart();
  LibrarySearchAsFoundAtStart(const LibrarySearchAsFoundAtStart&) = delete;
  LibrarySearchAsFoundAtStart& operator=(const LibrarySearchAsFoundAtStart&) = delete;
};

}  // namespace platform
