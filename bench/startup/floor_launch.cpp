// bench/startup/floor_launch.cpp: the floor of the "-GOGAME" path. It does
// only what no launcher can skip before the game starts: open the settings
// key, read the Shift key and start the game with a command line of the
// usual length.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Corvath Productions\\Tarvo Demo\\1.0", 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
    return 0;
  bool confirm = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
  char line[512];
  wsprintfA(line,
            "CLIENT.EXE -windowtitle \"Tarvo Demo\" -rez tarvodem.rez -rez TarvoDp.rez -rez TarvoDp2.rez"
            " -rez TarvoDl.rez +multiplayer 0 %s %s",
            confirm ? "+confirm" : "", commandLine);
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  PROCESS_INFORMATION started{};
  BOOL ok = CreateProcessA(nullptr, line, nullptr, nullptr, FALSE, CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP,
                           nullptr, nullptr, &startup, &started);
  if (ok) {
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
  }
  RegCloseKey(key);
  return 1;
}
