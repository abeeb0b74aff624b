// game/client.cpp: CLIENT.EXE, a stand-in for the game. It appends the exact
// command line it was started with, one line per start, to "client_log.txt"
// in its current directory, and shows it to a person unless the environment
// variable TARVO_CLIENT_SILENT is set.
#include <windows.h>

#include <cstdio>
#include <cstring>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* line = GetCommandLineA();
  bool recorded = false;
  if (std::FILE* log = std::fopen("client_log.txt", "ab")) {
    recorded = std::fwrite(line, 1, std::strlen(line), log) == std::strlen(line) && std::fputc('\n', log) != EOF;
    recorded = (std::fclose(log) == 0) && recorded;
  }
  char silent[8];
  if (GetEnvironmentVariableA("TARVO_CLIENT_SILENT", silent, sizeof silent) == 0) {
    MessageBoxA(nullptr, line, "Tarvo Demo - the game received this command line", MB_OK | MB_ICONINFORMATION);
  }
  return recorded ? 0 : 1;
}
