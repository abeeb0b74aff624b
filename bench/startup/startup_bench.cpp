// bench/startup/startup_bench.cpp: times the Launcher's two start-up paths
// against their floor programs, in alternating runs, and prints the medians
// and ratios. Run under Wine in the benchmark's folder (scripts/bench.sh):
//   startup_bench.exe [ROUNDS]
// Display path: from pressing "&Display..." in the shown main window to the
// Display dialog shown (the modules scanned in the mode helper), against
// INPROC.EXE, the same Launcher asking the modules in its own process.
// Window path: from CreateProcess to the main window's caption being
// visible; the window is then closed with "&Quit". Launch path: from
// CreateProcess of "PROGRAM -GOGAME" to the stand-in game's event.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/startup/startup_timing.h"

namespace {

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool Start(const std::string& commandLine, PROCESS_INFORMATION& started) {
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  started = {};
  return CreateProcessA(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started) !=
         FALSE;
}

// Waits for a program to end, so that the next run finds no copy running;
// one that hangs is ended.
void Finish(PROCESS_INFORMATION& started) {
  if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0) {
    std::fprintf(stderr, "startup_bench: a program did not end; ending it\n");
    TerminateProcess(started.hProcess, 3);
    WaitForSingleObject(started.hProcess, 5000);
  }
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

// The window of this title once it is visible, looked for every
// millisecond; null when the program ended first or `timeoutMs` passed
// since `begin`.
HWND WaitForShownWindow(HANDLE process, const char* title, double begin, double timeoutMs) {
  while (WaitForSingleObject(process, 0) == WAIT_TIMEOUT && NowMs() - begin < timeoutMs) {
    HWND window = FindWindowA(nullptr, title);
    if (window != nullptr && IsWindowVisible(window)) return window;
    Sleep(1);
  }
  return nullptr;
}

// Milliseconds from start to the main window shown; negative on failure.
double TimeWindowPath(const std::string& program) {
  PROCESS_INFORMATION started;
  double begin = NowMs();
  if (!Start(program, started)) return -1;
  HWND window = WaitForShownWindow(started.hProcess, kMainWindowTitle, begin, 10000);
  double shown = window != nullptr ? NowMs() - begin : -1;
  if (window == nullptr) window = FindWindowA(nullptr, kMainWindowTitle);  // made, but not shown in time
  if (window != nullptr) PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  Finish(started);
  return shown;
}

// Milliseconds from start with "-GOGAME" to the game started; negative on
// failure.
double TimeLaunchPath(const std::string& program, HANDLE gameStarted) {
  ResetEvent(gameStarted);
  PROCESS_INFORMATION started;
  double begin = NowMs();
  if (!Start(program + " -GOGAME", started)) return -1;
  double seen = WaitForSingleObject(gameStarted, 10000) == WAIT_OBJECT_0 ? NowMs() - begin : -1;
  Finish(started);
  Sleep(20);  // let the stand-in game end
  return seen;
}

// Milliseconds from pressing "&Display..." in the main window to the
// Display dialog shown, with the scan of the folder's modules between;
// negative on failure. The warning has been accepted before.
double TimeDisplayOpening(const std::string& program) {
  PROCESS_INFORMATION started;
  if (!Start(program, started)) return -1;
  HWND main = WaitForShownWindow(started.hProcess, kMainWindowTitle, NowMs(), 10000);
  double shown = -1;
  if (main != nullptr) {
    double begin = NowMs();
    PostMessageA(main, WM_COMMAND, kDisplayButton, 0);
    HWND dialog = WaitForShownWindow(started.hProcess, kDisplayTitle, begin, 20000);
    if (dialog != nullptr) {
      shown = NowMs() - begin;
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    Sleep(20);
    PostMessageA(main, WM_COMMAND, IDCANCEL, 0);
  }
  Finish(started);
  return shown;
}

// The Display dialog's warning accepted once, as a player who opened it
// before: each opening then goes straight to the scan.
void AcceptDisplayWarning() {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Corvath Productions\\Tarvo Demo\\1.0", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  DWORD warned = 1;
  RegSetValueExA(key, "Display Warned", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&warned), sizeof warned);
  RegCloseKey(key);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Series {
  std::vector<double> launcher;
  std::vector<double> floor;
  int failures = 0;

  void Add(std::vector<double>& into, double ms) {
    if (ms < 0) {
      ++failures;
      return;
    }
    into.push_back(ms);
  }
};

double Fastest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// The ratio of the medians, and beside it the fastest runs, which other
// work on the machine disturbs least.
void Report(const char* path, const Series& series, const char* floorName = "floor") {
  double launcher = Median(series.launcher);
  double floor = Median(series.floor);
  std::printf("%-30s Launcher %6.1f ms  %s %6.1f ms  ratio %.2f   fastest %6.1f / %6.1f ms  (%zu runs each", path,
              launcher, floorName, floor, floor > 0 ? launcher / floor : 0.0, Fastest(series.launcher),
              Fastest(series.floor), std::min(series.launcher.size(), series.floor.size()));
  if (series.failures) std::printf(", %d failed", series.failures);
  std::printf(")\n");
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  HANDLE gameStarted = CreateEventA(nullptr, TRUE, FALSE, kGameStartedEvent);
  if (gameStarted == nullptr) {
    std::fprintf(stderr, "startup_bench: cannot create the game's event\n");
    return 2;
  }
  const std::string launcher = "TARVODEM.EXE";
  const std::string windowFloor = "FLOORWIN.EXE";
  const std::string launchFloor = "FLOORRUN.EXE";

  // One unmeasured round: the first start of each program pays for loading
  // its files, and the Launcher's first quit stores its first run, so that
  // "-GOGAME" does not stop for the detail level.
  TimeWindowPath(launcher);
  TimeWindowPath(windowFloor);
  if (TimeLaunchPath(launcher, gameStarted) < 0) std::fprintf(stderr, "startup_bench: the game did not start\n");
  TimeLaunchPath(launchFloor, gameStarted);

  AcceptDisplayWarning();
  const std::string inProcess = "INPROC.EXE";
  TimeDisplayOpening(launcher);
  TimeDisplayOpening(inProcess);

  Series window, launch, display;
  // Every other round starts with the floor, so that a slow drift of the
  // machine's load favours neither program.
  for (int round = 0; round < rounds; ++round) {
    bool floorFirst = round % 2 == 1;
    if (floorFirst) window.Add(window.floor, TimeWindowPath(windowFloor));
    window.Add(window.launcher, TimeWindowPath(launcher));
    if (!floorFirst) window.Add(window.floor, TimeWindowPath(windowFloor));
    if (floorFirst) launch.Add(launch.floor, TimeLaunchPath(launchFloor, gameStarted));
    launch.Add(launch.launcher, TimeLaunchPath(launcher, gameStarted));
    if (!floorFirst) launch.Add(launch.floor, TimeLaunchPath(launchFloor, gameStarted));
    if (floorFirst) display.Add(display.floor, TimeDisplayOpening(inProcess));
    display.Add(display.launcher, TimeDisplayOpening(launcher));
    if (!floorFirst) display.Add(display.floor, TimeDisplayOpening(inProcess));
  }
  if (std::getenv("TARVO_BENCH_SAMPLES")) {
    for (const auto* values : {&window.launcher, &window.floor, &launch.launcher, &launch.floor}) {
      for (double ms : *values) std::printf(" %.0f", ms);
      std::printf("\n");
    }
  }
  Report("start to main window shown", window);
  Report("\"-GOGAME\" to the game started", launch);
  // Against the same Launcher with the modules asked in its own process.
  Report("\"Display...\" to the dialog shown", display, "in-process");
  CloseHandle(gameStarted);
  return window.failures + launch.failures + display.failures ? 1 : 0;
}
