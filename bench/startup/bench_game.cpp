// bench/startup/bench_game.cpp: the benchmark's CLIENT.EXE. It tells the
// benchmark that the game has started and ends; it imports nothing beyond
// KERNEL32 and the C runtime, so that it costs the same after every launcher.
#include <windows.h>

#include "bench/startup/startup_timing.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  HANDLE started = OpenEventA(EVENT_MODIFY_STATE, FALSE, kGameStartedEvent);
  if (started == nullptr) return 1;
  SetEvent(started);
  CloseHandle(started);
  return 0;
}
