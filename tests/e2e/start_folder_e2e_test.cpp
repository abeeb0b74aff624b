// tests/e2e/start_folder_e2e_test.cpp: the Launcher started with another
// current folder, as a shortcut without a "Start in" folder or a command
// prompt elsewhere starts it, offers the same renderers and starts the same
// game line, in the game's folder, as when started in its own folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"

using namespace e2e;

namespace {


// What one run offered and started.
struct RunSeen {
  std::vector<std::string> renderers;  // or the message that came instead
  std::vector<std::string> gameLines;  // recorded in the game folder
};

// Starts the Launcher with `startIn` as its current folder (the game folder
// when null), opens Display, reads the renderers, cancels, plays, and
// collects the line the game recorded.
RunSeen RunFrom(const GameFolder& folder, const char* startIn) {
  RunSeen seen;
  folder.RemoveFile("client_log.txt");
  LauncherProcess launcher(folder, "", "TARVODEM.EXE", nullptr, startIn);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  EXPECT_NE(main, nullptr);
  if (main == nullptr) return seen;
  seen.renderers = OfferedRenderers(launcher, main);
  PressButton(main, 1);  // &Play Demo
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  seen.gameLines = folder.WaitForClientLines(1);
  return seen;
}

using StartFolderTest = Scenario;

TEST_F(StartFolderTest, FromAnotherFolderTheSameRenderersAndTheSameGameLineInTheGamesFolder) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("Display Warned", 1);
  const std::string elsewhere = folder.Path() + " (elsewhere)";
  CreateDirectoryA(elsewhere.c_str(), nullptr);
  DeleteFileA((elsewhere + "\\client_log.txt").c_str());

  RunSeen own = RunFrom(folder, nullptr);
  std::vector<std::string> offered = own.renderers;
  std::sort(offered.begin(), offered.end());
  ASSERT_EQ(offered, (std::vector<std::string>{"Display adapter renderer (ADAPTER.REN)",
                                               "Software renderer (SOFTWARE.REN)"}))
      << "from its own folder the two modules beside it are offered";
  ASSERT_EQ(own.gameLines.size(), 1u);
  EXPECT_EQ(own.gameLines[0].rfind(kSinglePlayerStart, 0), 0u) << own.gameLines[0];

  RunSeen other = RunFrom(folder, elsewhere.c_str());
  EXPECT_EQ(other.renderers, own.renderers);
  EXPECT_EQ(other.gameLines, own.gameLines) << "the same line, recorded by the game in the game's folder";
  EXPECT_TRUE(ReadFileLines(elsewhere + "\\client_log.txt").empty()) << "the game ran in the starting folder";
  RemoveDirectoryA(elsewhere.c_str());
}

}  // namespace
