// shell/winmain.cpp: the entry point of TARVODEM.EXE.
#include <windows.h>

#include "platform/win32/library_search.h"
#include "shell/launcher_run.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  // Renderer modules are loaded by full path; every other library by name
  // comes from the system's folders, never from the current folder.
  platform::KeepCurrentFolderOutOfLibrarySearch();
  // The system hands over the argument text without the program's name;
  // it is passed on to the game unchanged.
  return RunLauncher(instance, commandLine ? commandLine : "");
}
