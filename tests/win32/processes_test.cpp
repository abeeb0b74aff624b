// tests/win32/processes_test.cpp: the process seam over the real process
// snapshot: this process is listed, and its own executable, which is read
// without a module snapshot, is what a module snapshot reports; and the
// start through the shell that an elevated game needs.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/ui.h"
#include "tests/support/kit_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(ProcessesTest, ThisProcessIsListedUnderItsExecutable) {
  std::vector<platform::ProcessRecord> records;
  ASSERT_TRUE(platform::ListProcesses(records));
  DWORD self = GetCurrentProcessId();
  auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.id == self; });
  ASSERT_NE(found, records.end()) << "process " << self << " is not in the list of " << records.size();
  EXPECT_EQ(found->exeFile, "win32_processes_test.exe");
}

TEST(ProcessesTest, OwnExecutableIsWhatAModuleSnapshotReports) {
  HANDLE modules = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, GetCurrentProcessId());
  ASSERT_NE(modules, INVALID_HANDLE_VALUE) << "error " << GetLastError();
  MODULEENTRY32 first;
  first.dwSize = sizeof first;
  ASSERT_TRUE(Module32First(modules, &first)) << "error " << GetLastError();
  CloseHandle(modules);

  for (std::uint32_t id : {static_cast<std::uint32_t>(GetCurrentProcessId()), 0u}) {
    SCOPED_TRACE(id);
    platform::ProcessImage image;
    ASSERT_EQ(platform::ReadExecutableModule(id, image), platform::ModuleSnapshot::taken);
    EXPECT_EQ(image.moduleName, first.szModule);
    EXPECT_EQ(image.exePath, first.szExePath);
  }
}

// Windows asks for consent inside ShellExecuteExA, which Wine never does;
// what can be seen here is that the shell starts the file it is given, in
// the folder it is given (an elevated program does not inherit the current
// one), and hands it the argument text unchanged.
TEST(ProcessesTest, AStartThroughTheShellRunsTheGivenFileInTheGivenFolderWithTheArguments) {
  CurrentScratchFolder folder("tarvo consent start");
  ASSERT_TRUE(folder.Entered());
  const std::string gameFolder = folder.PathOf("game");
  CreateDirectoryA(gameFolder.c_str(), nullptr);
  const std::string game = gameFolder + "\\CLIENT.EXE";
  const std::string log = gameFolder + "\\client_log.txt";
  DeleteFileA(log.c_str());
  DeleteFileA(folder.PathOf("client_log.txt").c_str());
  ASSERT_TRUE(CopyFileA(KitPath("game\\CLIENT.EXE").c_str(), game.c_str(), FALSE)) << GetLastError();
  SetEnvironmentVariableA("TARVO_CLIENT_SILENT", "1");

  EXPECT_EQ(platform::StartProcessWithConsent(gameFolder + "\\NO_SUCH_GAME.EXE", "-x", gameFolder, nullptr),
            platform::ConsentStart::failed);
  const std::string arguments = "-windowtitle \"Tarvo Demo\" +name  Kai ";
  ASSERT_EQ(platform::StartProcessWithConsent(game, arguments, gameFolder, nullptr), platform::ConsentStart::started);
  std::string line;
  for (int waited = 0; waited < 15000 && line.empty(); waited += 50) {
    Sleep(50);
    std::ifstream in(log, std::ios::binary);
    line.assign(std::istreambuf_iterator<char>(in), {});
  }
  ASSERT_FALSE(line.empty()) << "the game recorded no start in its folder, " << log;
  EXPECT_NE(line.find("CLIENT.EXE"), std::string::npos) << line;
  EXPECT_EQ(line.substr(line.size() - arguments.size() - 1), arguments + "\n") << line;
  EXPECT_EQ(GetFileAttributesA(folder.PathOf("client_log.txt").c_str()), INVALID_FILE_ATTRIBUTES)
      << "the game ran in the Launcher's current folder, not the one it was given";
}

// The window that owns the consent prompt: Windows brings the prompt up in
// front only over a visible, active window of the program that asks.
TEST(ProcessesTest, TheWindowShownWhileWindowsAsksIsVisibleAndInFrontUntilItGoes) {
  HWND shown = nullptr;
  {
    platform::FrontWindow asking(GetModuleHandleA(nullptr), "STARTING");
    shown = static_cast<HWND>(asking.Handle());
    ASSERT_NE(shown, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(GetForegroundWindow(), shown);
    EXPECT_EQ(GetWindow(shown, GW_OWNER), nullptr) << "a window of its own, not owned by another";
    char caption[64] = {};
    GetWindowTextA(shown, caption, sizeof caption);
    EXPECT_STREQ(caption, "Tarvo Demo");
  }
  EXPECT_FALSE(IsWindow(shown)) << "the window goes once the shell has answered";
}

}  // namespace
