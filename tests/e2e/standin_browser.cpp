// tests/e2e/standin_browser.cpp: the web browser the whole-program tests
// register while they run (e2e::BrowserStandIn). Started as
//   standin_browser.exe LOG ADDRESS
// it adds the address as one line to the log file and ends, opening nothing.
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::FILE* log = std::fopen(argv[1], "ab");
  if (log == nullptr) return 1;
  std::fprintf(log, "%s\n", argv[2]);
  return std::fclose(log) == 0 ? 0 : 1;
}
