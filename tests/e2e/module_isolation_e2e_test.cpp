// tests/e2e/module_isolation_e2e_test.cpp: renderer modules that crash, end
// the process, hang or hand out endless lists, each beside healthy ones in
// the game folder of the running Launcher: the Display dialog lists exactly
// the healthy ones, the Launcher lives on with little memory, its window
// keeps answering while a module hangs, and a Launcher killed meanwhile
// leaves nothing holding a module.
#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/driver.h"
#include "tests/support/kit_folder.h"

using namespace e2e;

namespace {

void AddMisbehaving(const GameFolder& folder, const char* module) {
  AddModule(folder, std::string("test-renderers-misbehaving\\") + module);
}

// Time enough for the modules that hang: ten seconds each before the
// helper is given up on.
constexpr DWORD kScanTime = 60000;

// The most memory the Launcher's process may have had to itself: the
// scan's tree with a module at the bound takes about a megabyte.
constexpr SIZE_T kSmallMemory = 64u * 1024 * 1024;

SIZE_T PeakPrivateBytes(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
  if (process == nullptr) return 0;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  BOOL read = GetProcessMemoryInfo(process, &counters, sizeof counters);
  CloseHandle(process);
  return read ? counters.PeakPagefileUsage : 0;
}

// The processes that have a module of this file name loaded, by program.
std::vector<std::string> ProcessesHolding(const char* moduleName) {
  std::vector<std::string> holders;
  HANDLE processes = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return holders;
  PROCESSENTRY32 process{};
  process.dwSize = sizeof process;
  for (BOOL more = Process32First(processes, &process); more; more = Process32Next(processes, &process)) {
    HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process.th32ProcessID);
    if (modules == INVALID_HANDLE_VALUE) continue;
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    for (BOOL next = Module32First(modules, &module); next; next = Module32Next(modules, &module))
      if (lstrcmpiA(module.szModule, moduleName) == 0) holders.push_back(process.szExeFile);
    CloseHandle(modules);
  }
  CloseHandle(processes);
  return holders;
}

bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class ModuleIsolationTest : public Scenario {
 protected:
  // Presses "&Display..." and accepts the warning, which starts the scan;
  // false when the warning did not come.
  static bool StartScan(LauncherProcess& launcher, HWND main) {
    PressButton(main, kDisplayButton);
    HWND box = launcher.WaitForWindow(kMessageCaption);
    if (box == nullptr) return false;
    PressButton(box, IDOK);
    return true;
  }
  static HWND OpenDisplay(LauncherProcess& launcher, HWND main) {
    return StartScan(launcher, main) ? launcher.WaitForWindow(kDisplayTitle, kScanTime) : nullptr;
  }
};

}  // namespace

// Modules that crash (loading, in either export, unloading), end the
// process, or hand out an endless or overlong list, mixed in search order
// with healthy ones; a module at the bound is healthy.
TEST_F(ModuleIsolationTest, CrashingModulesAreLeftOutAndTheChoiceReachesTheGame) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  AddModule(folder, "test-renderers\\TITLED.REN");
  AddModule(folder, "test-renderers\\PLAIN.REN");
  for (const char* module : {"CRASHLD.REN", "CRASHGET.REN", "CRASHFRE.REN", "CRASHUNL.REN", "EXITS.REN", "CYCLE.REN",
                             "BOUND.REN", "PASTBND.REN"})
    AddMisbehaving(folder, module);
  std::optional<DWORD> runsBefore = ReadStoredNumber("Num Launcher Runs");
  ASSERT_TRUE(runsBefore.has_value());

  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND dialog = OpenDisplay(launcher, main);
  ASSERT_NE(dialog, nullptr) << "the Launcher did not come through the scan";
  EXPECT_EQ(ListItems(dialog, kRendererList),
            SearchOrder(folder, {{"ADAPTER.REN", "Display adapter renderer (ADAPTER.REN)"},
                                 {"SOFTWARE.REN", "Software renderer (SOFTWARE.REN)"},
                                 {"TITLED.REN", "Test renderer (TITLED.REN)"},
                                 {"PLAIN.REN", "PLAIN.REN"},
                                 {"BOUND.REN", "BOUND.REN"}}))
      << "exactly the healthy modules, in the order the directory search found them";
  SIZE_T peak = PeakPrivateBytes(launcher.Id());
  EXPECT_GT(peak, 0u) << "the Launcher's memory could not be read";
  EXPECT_LT(peak, kSmallMemory) << "the Launcher's memory peaked at " << peak / 1024 << " KB";

  PickItem(dialog, kRendererList, "Test renderer (TITLED.REN)");
  PickItem(dialog, kDisplayList, "First (Card A)");
  PickItem(dialog, kResolutionList, "800 x 600 x 32");
  PressButton(dialog, IDOK);
  ASSERT_TRUE(WaitUntilGone(dialog));
  PressButton(main, 1);  // &Play Demo
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], kSinglePlayerStart +
                          " ++RenderDll TITLED.REN ++CardDesc Card A ++Renderer \"First\" ++screenwidth 800"
                          " ++screenheight 600 ++screendepth 32  ");
  EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(*runsBefore + 1)) << "the run was not counted";
}

// Modules that never answer, in an export and in their entry point (with
// the loader lock held): each is given up on, the window answers meanwhile
// and shows the wait cursor, and Quit ends the run as always.
TEST_F(ModuleIsolationTest, HangingModulesAreLeftOutWhileTheWindowKeepsAnswering) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  AddModule(folder, "test-renderers\\PLAIN.REN");
  AddMisbehaving(folder, "HANGS.REN");
  AddMisbehaving(folder, "HANGLOAD.REN");
  std::optional<DWORD> runsBefore = ReadStoredNumber("Num Launcher Runs");
  ASSERT_TRUE(runsBefore.has_value());

  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  // The cursor the window shows when nothing is going on. (Cursor handles
  // of two programs cannot be compared under Wine: each loads its own.)
  HCURSOR arrow = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    MovePointer(main, 10, 10);
    Sleep(200);
    return (arrow = CurrentCursor()) != nullptr;
  }, 5000));
  ASSERT_TRUE(StartScan(launcher, main)) << "the warning did not come";
  ASSERT_TRUE(WaitFor([&] { return FileExists(folder.PathOf("HANGS.REN.entered")) ||
                                   FileExists(folder.PathOf("HANGLOAD.REN.entered")); }, 15000))
      << "no hanging module was asked";
  Sleep(6000);  // past the time after which Windows calls a window hung
  DWORD_PTR result = 0;
  ASSERT_NE(SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result), 0)
      << "the main window does not answer while a module hangs";  // later calls would wait on it
  EXPECT_FALSE(IsWindowEnabled(main)) << "the main window takes input during the scan";
  MovePointer(main, 20, 20);
  Sleep(200);
  HCURSOR waiting = CurrentCursor();
  MovePointer(main, 30, 24);
  Sleep(200);
  EXPECT_NE(waiting, arrow) << "the window shows its usual cursor during the scan";
  EXPECT_EQ(CurrentCursor(), waiting) << "the cursor changed as the pointer moved during the scan";

  HWND dialog = launcher.WaitForWindow(kDisplayTitle, kScanTime);
  ASSERT_NE(dialog, nullptr) << "the Launcher did not come through the scan";
  EXPECT_TRUE(IsWindowEnabled(main) || GetWindow(dialog, GW_OWNER) == main);
  EXPECT_EQ(ListItems(dialog, kRendererList),
            SearchOrder(folder, {{"ADAPTER.REN", "Display adapter renderer (ADAPTER.REN)"},
                                 {"SOFTWARE.REN", "Software renderer (SOFTWARE.REN)"},
                                 {"PLAIN.REN", "PLAIN.REN"}}));
  EXPECT_TRUE(ProcessesHolding("HANGS.REN").empty()) << "a process still holds HANGS.REN";
  EXPECT_TRUE(ProcessesHolding("HANGLOAD.REN").empty()) << "a process still holds HANGLOAD.REN";
  PressButton(dialog, IDOK);
  ASSERT_TRUE(WaitUntilGone(dialog));
  PressButton(main, 2);  // &Quit
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  EXPECT_TRUE(folder.ClientLines().empty()) << "Quit started the game";
  EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(*runsBefore + 1)) << "the run was not counted";
}

// However the Launcher ends, its helper ends with it, even while a module
// hangs in its entry point holding the loader lock.
TEST_F(ModuleIsolationTest, AKilledLauncherLeavesNothingHoldingAHangingModule) {
  for (const char* module : {"HANGLOAD.REN", "HANGS.REN"}) {
    GameFolder folder(TestName() + module);
    MarkAsRunBefore(folder);
    AddMisbehaving(folder, module);
    LauncherProcess launcher(folder);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(StartScan(launcher, main)) << "the warning did not come";
    std::string marker = folder.PathOf(std::string(module) + ".entered");
    ASSERT_TRUE(WaitFor([&] { return FileExists(marker); }, 15000)) << module << " was not asked";
    ASSERT_FALSE(ProcessesHolding(module).empty()) << "the fixture is wrong: nothing holds " << module;

    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, launcher.Id());
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(TerminateProcess(process, 9));
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    EXPECT_TRUE(WaitFor([&] { return ProcessesHolding(module).empty(); }, 5000))
        << module << " is still held by a process five seconds after the Launcher was killed";
  }
}
