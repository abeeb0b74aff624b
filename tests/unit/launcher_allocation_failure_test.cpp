// tests/unit/launcher_allocation_failure_test.cpp: the Launcher's own steps
// that allocate (the main window's picture set, the Display dialog's
// opening, the settings store, the game's command line) meet every failed
// allocation with the failure path that step already has. Nothing may be
// thrown: on Windows an exception that reaches a dialog procedure's caller
// ends the program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/display_config.h"
#include "display/display_opening.h"
#include "platform/host/host_graphics.h"
#include "platform/host/host_modules.h"
#include "shell/backdrop.h"
#include "shell/game_launch.h"
#include "shell/launcher_run.h"
#include "shell/single_copy.h"
#include "tests/fixtures/picture_files.h"
#include "tests/unit/allocation_failures.h"
#include "tests/unit/launcher_fixture.h"

namespace {

class LauncherAllocationTest : public LauncherTest {
 protected:
  void TearDown() override {
    host::StopFailingAllocations();
    LauncherTest::TearDown();
  }
  int module = 0;
  int window = 0;
};

// The window then shows no picture, as when the artwork cannot be loaded.
TEST_F(LauncherAllocationTest, TheMainWindowGoesOnWithoutAPictureItHasNoMemoryFor) {
  host::PutResource(&module, "TARVO", platform::kPaletteResource, fixtures::TestTriples());
  host::PutResource(&module, "TARVO", platform::kBitmapResource,
                    fixtures::MakePackedBitmap(320, 240, fixtures::TestPixels(320, 240)));
  TheLauncher().instance = &module;
  long failed = FailEachAllocationInTurn(
      [&] {
        LoadBackdrop(&window);
        return TheLauncher().backdropBitmap != nullptr && TheLauncher().backdropPalette != nullptr;
      },
      [](long) { ReleaseBackdrop(); });
  EXPECT_GT(failed, 0) << "the picture set allocates nothing that could fail";
  ReleaseBackdrop();
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_EQ(host::LivePalettes(), 0);
}

// The dialog is not opened, as one that cannot be created: no choice.
TEST_F(LauncherAllocationTest, TheDisplayDialogDoesNotOpenWithoutMemoryForItsTree) {
  host::FakeModule adapter;
  adapter.modes = {host::MakeModeRecord(1, "Card", "Direct", 640, 480, 16),
                   host::MakeModeRecord(1, "Card", "Direct", 800, 600, 16)};
  host::PutModule("ADAPTER.REN", adapter);
  host::PutFile("autoexec.cfg", "\"RenderDll\" \"ADAPTER.REN\"\n\"ScreenWidth\" \"800\"\n");
  host::SetDialogHandler([](const std::string&, platform::WindowHandle) -> std::intptr_t { return 1; });
  TheLauncher().displayWarned = 1;
  long failed = FailEachAllocationInTurn(
      [&] { return OpenDisplayDialog(&window) == 1 && TheLauncher().displayChosen == 1; },
      [](long failing) {
        EXPECT_EQ(TheLauncher().displayChosen, 0) << "allocation " << failing;
        EXPECT_EQ(host::Modules().openModules, 0) << "a module stayed loaded";
        if (TheLauncher().display) DestroyDisplayConfig(TheLauncher().display);
        TheLauncher().display = nullptr;
      });
  EXPECT_GT(failed, 0);
}

// The line cannot be made: message 6, as for a line the system refuses.
TEST_F(LauncherAllocationTest, AGameLineWithoutMemoryIsNotStartedAndMessageSixIsShown) {
  host::PutFile("tarvodem.rez", "");
  host::PutString(6, "launch failed");
  TheLauncher().gameRuns = 1;
  TheLauncher().launcherRuns = 1;
  TheLauncher().extraParams = "+name Kai";
  std::size_t messages = 0;
  long failed = FailEachAllocationInTurn([] { return LaunchGame("-gogame", false); },
                                         [&](long failing) {
                                           EXPECT_TRUE(host::StartedProcesses().empty()) << "allocation " << failing;
                                           ASSERT_EQ(host::ShownMessageBoxes().size(), ++messages)
                                               << "allocation " << failing;
                                           EXPECT_EQ(host::ShownMessageBoxes().back().text, "launch failed");
                                         });
  EXPECT_GT(failed, 0);
  ASSERT_EQ(host::StartedProcesses().size(), 1u);
  EXPECT_EQ(host::StartedProcesses()[0].substr(host::StartedProcesses()[0].size() - 18), " -gogame +name Kai");
}

// A whole run straight to the game, with each of its allocations failing in
// turn: the run ends by itself every time (the game started, or not and
// the run stopped), with nothing thrown and nothing left open; a store it
// could not make is reported with the settings message. The second run's
// longer command line, saved parameters and script lines allocate in steps
// that have no failure path of their own (the start flags, the script
// scan, the saved parameters): only the run's last resort stops those.
TEST_F(LauncherAllocationTest, WhicheverAllocationFailsARunEndsWithoutThrowing) {
  struct Run {
    const char* what;
    const char* commandLine;
    const char* script;
    const char* savedParameters;  // null: none saved
  };
  const Run runs[] = {
      {"short lines", "-GOGAME", "\"NumRuns\" \"2\"\n", nullptr},
      {"long lines", "-GOGAME +name Kai-the-Wanderer",
       "// the game's own settings, as a player keeps them\n\"UseDx6Commands\" \"1\"\n\"NumRuns\" \"2\"\n",
       "+DisableFog 1 +DisableMusic 1"},
  };
  const char* const key = "HKLM\\Software\\Corvath Productions\\Tarvo Demo\\1.0";
  for (const Run& run : runs) {
    int failures = 0;
    for (long failing = 0;; ++failing) {
      SCOPED_TRACE(std::string(run.what) + ", allocation " + std::to_string(failing));
      ReleaseLauncherState();
      ResetLauncherState();
      host::ResetPlatform();
      host::PutFile("tarvodem.rez", "");
      host::PutFile("autoexec.cfg", run.script);
      host::PutString(56, "settings unavailable");
      host::PutString(6, "launch failed");
      std::uint32_t launcherRuns = 1;
      host::PutRegistryValue(key, "Num Launcher Runs", platform::kRegistryNumber, &launcherRuns, 4);
      if (run.savedParameters) {
        std::uint32_t save = 1;
        host::PutRegistryValue(key, "Save Commands", platform::kRegistryNumber, &save, 4);
        host::PutRegistryValue(key, "Commands", platform::kRegistryText, run.savedParameters,
                               static_cast<std::uint32_t>(std::strlen(run.savedParameters) + 1));
      }
      host::FailAllocationAfter(failing);
      int code = -1;
      bool threw = false;
      try {
        code = RunLauncher(&module, run.commandLine);
      } catch (...) {
        threw = true;
      }
      bool failureHappened = !host::AllocationFailurePending();
      host::StopFailingAllocations();
      EXPECT_FALSE(threw) << "an exception escaped the run";
      EXPECT_EQ(host::OpenRegistryHandles(), 0) << "the settings key stayed open";
      EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), 0u) << "the session lock stayed held";
      std::size_t started = host::StartedProcesses().size();
      if (!failureHappened) {
        EXPECT_EQ(code, 1);
        EXPECT_EQ(started, 1u);
        break;
      }
      ++failures;
      EXPECT_TRUE((code == 1 && started == 1) || (code == 0 && started == 0) ||
                  (code == 1 && started == 0 && !host::ShownMessageBoxes().empty()))
          << "exit " << code << " with " << started << " games started";
      if (code == 0 && !host::ShownMessageBoxes().empty()) {
        EXPECT_EQ(host::ShownMessageBoxes()[0].text, "settings unavailable");
      }
      if (failing > 10000) {
        ADD_FAILURE() << "the run never went through";
        break;
      }
    }
    EXPECT_GT(failures, 0) << run.what;
  }
}

}  // namespace
