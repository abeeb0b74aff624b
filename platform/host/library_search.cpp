// platform/host/library_search.cpp: platform/library_search.h as Windows
// behaves: the folder set for the library search is passed on to every
// program started while it is set (the process starts record it).
#include "platform/library_search.h"

#include "platform/host/host_state.h"

namespace platform {

void KeepCurrentFolderOutOfLibrarySearch() { host::State().libraryFolderSet = true; }

LibrarySearchAsFoundAtStart::LibrarySearchAsFoundAtStart() { host::State().libraryFolderPaused = true; }

LibrarySearchAsFoundAtStart::~LibrarySearchAsFoundAtStart() { host::State().libraryFolderPaused = false; }

}  // namespace platform

namespace host {

bool LibraryFolderPassedOn() { return State().libraryFolderSet && !State().libraryFolderPaused; }

const std::vector<bool>& LibraryFolderPassedOnAtStarts() { return State().libraryFolderPassedOnAtStarts; }

}  // namespace host
