// shell/winmain.cpp: the entry point of TARVODEM.EXE.
#include <windows.h>

#include "shell/launcher_run.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  // The system hands over the argument text without the program's name;
  // it is passed on to the game unchanged.
  return RunLauncher(instance, commandLine ? commandLine : "");
}
