// tests/unit/display_opening_test.cpp: the "&Display..." button's road:
// the one-time warning, the one build per run, message 55 and the result.
#include <gtest/gtest.h>

#include "display/display_config.h"
#include "display/display_opening.h"
#include "platform/host/host_modules.h"
#include "platform/host/host_platform.h"
#include "platform/ui.h"
#include "state/launcher_state.h"

namespace {

// A made-up handle that the tests only compare against the owner recorded for each box.
platform::WindowHandle const kOwner = reinterpret_cast<platform::WindowHandle>(0x1234);

class DisplayOpeningTest : public ::testing::Test {
 protected:
  // The platform and launcher state are reset before each test. The two strings the opening may
  // show are then put in place, so the tests can tell the boxes apart by their text.
  void SetUp() override {
    host::ResetPlatform();
    ResetLauncherState();
    host::PutString(kMessageDisplayWarning, "warning");
    host::PutString(kMessageNoRenderers, "none found");
  }
  // The opening keeps its built tree in launcher state, so each test frees it and clears the
  // pointer before the next test starts.
  void TearDown() override {
    DestroyDisplayConfig(TheLauncher().display);
    TheLauncher().display = nullptr;
  }

  static void PutOneModule() {
    host::FakeModule module;
    module.modes = {host::MakeModeRecord(0, "card", "name", 640, 480, 16)};
    host::PutModule("ONE.REN", module);
  }
  // The dialog ends with `result` and records that it ran.
  static void DialogEndsWith(std::intptr_t result) {
    // The handler ignores the dialog name and owner and always ends with the captured result.
    host::SetDialogHandler([result](const std::string&, platform::WindowHandle) { return result; });
  }
};

}  // namespace

TEST_F(DisplayOpeningTest, RefusedWarningComesAgainAndChangesNothing) {
  PutOneModule();
  // The next message box is answered with Cancel.
  host::QueueMessageBoxAnswer(platform::kAnswerCancel);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u);
  const host::ShownMessageBox& box = host::ShownMessageBoxes()[0];
  EXPECT_EQ(box.text, "warning");
  EXPECT_EQ(box.caption, "Tarvo Demo");
  EXPECT_EQ(box.style, platform::kBoxOkCancel);
  EXPECT_EQ(box.owner, kOwner);
  EXPECT_EQ(TheLauncher().displayWarned, 0u);
  EXPECT_EQ(TheLauncher().display, nullptr) << "no scan without the warning accepted";
  EXPECT_TRUE(host::DialogsRun().empty());

  // No answer is queued this time, and the opening goes on to run the dialog and return 1. The
  // warning is shown again because the Cancel recorded nothing.
  DialogEndsWith(1);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 1);
  EXPECT_EQ(host::ShownMessageBoxes().size(), 2u) << "the warning comes again";
  EXPECT_EQ(TheLauncher().displayWarned, 1u);
}

// The first accepted opening builds the tree. The second opening reuses the same pointer without
// scanning again, and displayChosen follows each dialog result: 1, then 0.
TEST_F(DisplayOpeningTest, AcceptedWarningIsNotShownAgainAndTheTreeIsBuiltOnce) {
  PutOneModule();
  DialogEndsWith(1);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 1);
  EXPECT_EQ(TheLauncher().displayChosen, 1u);
  DisplayConfig* built = TheLauncher().display;
  ASSERT_NE(built, nullptr);
  ASSERT_EQ(built->renderers.size(), 1u);

  host::FakeModule later;
  later.modes = {host::MakeModeRecord(0, "card", "name", 640, 480, 16)};
  host::PutModule("LATER.REN", later);
  DialogEndsWith(0);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);
  EXPECT_EQ(TheLauncher().displayChosen, 0u) << "Cancel after OK withdraws the choice";
  EXPECT_EQ(TheLauncher().display, built);
  EXPECT_EQ(built->renderers.size(), 1u) << "a module added later is not seen in this run";
  EXPECT_EQ(host::ShownMessageBoxes().size(), 1u) << "only the first opening warns";
  EXPECT_EQ(host::DialogsRun(), (std::vector<std::string>{"DISPLAY", "DISPLAY"}));
  // Only the module present at the first build was ever loaded.
  EXPECT_EQ(host::Modules().loadAttempts, std::vector<std::string>{"ONE.REN"});
}

TEST_F(DisplayOpeningTest, WarningAcceptedInAnEarlierRunGoesStraightToTheScan) {
  PutOneModule();
  TheLauncher().displayWarned = 1;
  DialogEndsWith(1);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 1);
  EXPECT_TRUE(host::ShownMessageBoxes().empty());
}

// No module exists at the first scan, so an empty tree is built and kept. Every later opening
// shows the no-renderer message instead of scanning again or running the dialog.
TEST_F(DisplayOpeningTest, NoRendererShowsMessage55EveryTimeWithoutANewScan) {
  TheLauncher().displayChosen = 1;  // from nothing real; it must stay as it is
  DialogEndsWith(1);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);
  PutOneModule();  // appears after the first scan
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);
  // Only the first opening warns, because its warning was accepted; each of the two openings then
  // shows the message.
  ASSERT_EQ(host::ShownMessageBoxes().size(), 3u);  // warning, 55, 55
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(host::ShownMessageBoxes()[i].text, "none found");
    EXPECT_EQ(host::ShownMessageBoxes()[i].style, platform::kBoxOk | platform::kBoxIconExclamation);
    EXPECT_EQ(host::ShownMessageBoxes()[i].owner, kOwner);
  }
  EXPECT_TRUE(host::DialogsRun().empty());
  EXPECT_TRUE(host::Modules().loadAttempts.empty()) << "the module that came later was never looked at";
  EXPECT_EQ(TheLauncher().displayChosen, 1u);
}

// The build reads the stored selection from "autoexec.cfg" among the host files. The script's
// renderer becomes the chosen one even though the dialog ends with 0.
TEST_F(DisplayOpeningTest, BuildReadsTheStoredSelection) {
  PutOneModule();
  host::PutFile("autoexec.cfg", "\"RenderDll\" \"ONE.REN\"\n\"CardDesc\" \"card\"\n");
  TheLauncher().displayWarned = 1;
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);  // no handler: the dialog ends with 0
  ASSERT_NE(TheLauncher().display, nullptr);
  ASSERT_NE(TheLauncher().display->chosenRenderer, nullptr);
  EXPECT_EQ(TheLauncher().display->chosenRenderer->fileName, "ONE.REN");
}

// A dialog result of -1 returns 0 and clears a choice made earlier.
TEST_F(DisplayOpeningTest, DialogThatCannotBeCreatedCountsAsNoChoice) {
  PutOneModule();
  TheLauncher().displayWarned = 1;
  TheLauncher().displayChosen = 1;
  DialogEndsWith(-1);
  EXPECT_EQ(OpenDisplayDialog(kOwner), 0);
  EXPECT_EQ(TheLauncher().displayChosen, 0u);
}

// While the modules are asked in the helper, the main window takes no
// input; the Display dialog, which comes after, finds it free again.
TEST_F(DisplayOpeningTest, TheOwnerTakesNoInputWhileTheModulesAreAsked) {
  PutOneModule();
  host::FakeModule second;
  second.modes = {host::MakeModeRecord(0, "card", "name", 640, 480, 16)};
  host::PutModule("TWO.REN", second);
  // It starts as kOwner, so the null check below fails if the handler never runs.
  platform::WindowHandle busyAtDialog = kOwner;
  host::SetDialogHandler([&](const std::string&, platform::WindowHandle) {
    busyAtDialog = host::BusyWindowNow();
    return std::intptr_t{1};
  });
  EXPECT_EQ(OpenDisplayDialog(kOwner), 1);
  // One entry is recorded per module request; both are true, so the owner was busy while each
  // module was asked.
  EXPECT_EQ(host::Helpers().busyAtRequest, (std::vector<bool>{true, true}));
  EXPECT_EQ(busyAtDialog, nullptr) << "the main window was still held when the dialog came";
}
