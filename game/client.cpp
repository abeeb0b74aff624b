// game/client.cpp: CLIENT.EXE, a stand-in for the game. It appends the exact
// command line it was started with, one line per start, to "client_log.txt"
// in its current directory, and shows it to a person unless the environment
// variable TARVO_CLIENT_SILENT is set. When TARVO_CLIENT_STARTUP_LOG names a
// file, it also appends there what its start-up information said.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// The fields of the start-up information that a launcher may pass on or
// must not: the show state, the standard-handle flag and the C runtime's
// inherited descriptor table.
void RecordStartupInformation() {
  char logName[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("TARVO_CLIENT_STARTUP_LOG", logName, sizeof logName);
  if (length == 0 || length >= sizeof logName) return;
  STARTUPINFOA startup;
  GetStartupInfoA(&startup);
  if (std::FILE* log = std::fopen(logName, "ab")) {
    std::fprintf(log, "flags=0x%lx show=%u reserved2=%u\n", static_cast<unsigned long>(startup.dwFlags),
                 static_cast<unsigned>(startup.wShowWindow), static_cast<unsigned>(startup.cbReserved2));
    std::fclose(log);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  RecordStartupInformation();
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
