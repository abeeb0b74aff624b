// tests/unit/launcher_run_test.cpp: the second-copy guard, start-up, the main
// loop and the end of a run, on the host platform.
#include <algorithm>
#include <cstring>

#include "shell/launcher_run.h"
#include "shell/single_copy.h"
#include "tests/unit/launcher_fixture.h"

namespace {

constexpr const char* kKey = "HKLM\\Software\\Corvath Productions\\Tarvo Demo\\1.0";

std::optional<std::uint32_t> StoredNumber(const char* name) {
  auto value = host::GetRegistryValue(kKey, name);
  if (!value || value->type != platform::kRegistryNumber || value->data.size() != 4) return std::nullopt;
  std::uint32_t number;
  std::memcpy(&number, value->data.data(), 4);
  return number;
}

constexpr std::uint32_t kLauncherId = 700;

host::HostProcess LauncherProcess(std::uint32_t id) {
  return {id, "TARVODEM.EXE", platform::ProcessImage{"TARVODEM.EXE", "C:\\Tarvo\\TARVODEM.EXE"}, 0};
}

void StoreNumber(const char* name, std::uint32_t number) {
  host::PutRegistryValue(kKey, name, platform::kRegistryNumber, &number, 4);
}

class LauncherRunTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    host::SetCurrentProcessId(kLauncherId);
    // As on Windows, the idle process comes first; its module snapshot
    // describes the Launcher itself.
    host::SetProcessTable(std::vector<host::HostProcess>{{0, "[System Process]", std::nullopt, 0},
                                                         LauncherProcess(kLauncherId)});
    host::PutFile("tarvodem.rez", "");
  }
  // Answers every showing of the main window from the list, in turn, and
  // every detail dialog with medium.
  void AnswerMainWindow(std::vector<std::intptr_t> answers) {
    host::SetDialogHandler([answers, next = std::size_t{0}](const std::string& name,
                                                            platform::WindowHandle) mutable -> std::intptr_t {
      if (name == "DETAIL") {
        TheLauncher().detailChosen = 1;
        TheLauncher().detailLevel = 1;
        return 1;
      }
      EXPECT_EQ(name, "TARVODEMO");
      return next < answers.size() ? answers[next++] : 0;
    });
  }
  std::size_t MainWindowShowings() const {
    std::size_t count = 0;
    for (const auto& name : host::DialogsRun()) count += name == "TARVODEMO";
    return count;
  }
};

TEST_F(LauncherRunTest, ASecondCopyBringsTheFirstForwardAndStopsWithZeroBeforeTouchingAnything) {
  const std::uint32_t first = kLauncherId + 4;
  host::GiveProcessAWindow(first);
  host::GiveProcessAWindow(kLauncherId);
  host::SetProcessTable(std::vector<host::HostProcess>{LauncherProcess(kLauncherId), LauncherProcess(first)});
  host::HoldInstanceLock(first, kLauncherLockName, false);
  EXPECT_EQ(RunLauncher(nullptr, "-gogame"), 0);
  EXPECT_EQ(host::ProcessesBroughtForward(), std::vector<std::uint32_t>{first}) << "the other copy, not this one";
  EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), first);
  EXPECT_FALSE(host::RegistryKeyExists(kKey));
  EXPECT_TRUE(host::DialogsRun().empty());
  EXPECT_TRUE(host::ShownMessageBoxes().empty());
  EXPECT_TRUE(host::StartedProcesses().empty());
}

// The running copy may have been started from a file of any name: it is
// found by the main window it records, and one under this copy's own name
// without a recorded window by the process list.
TEST_F(LauncherRunTest, ASecondCopyBringsForwardAFirstStartedUnderAnyName) {
  constexpr std::uint32_t kMainWindow = 0x10052;
  struct Case {
    const char* what;
    const char* ownName;
    const char* firstName;
    bool firstRecordsItsWindow;  // else only a window the name walk can find
  };
  const Case cases[] = {
      {"both renamed alike", "LAUNCH.EXE", "LAUNCH.EXE", false},
      {"the first renamed", "TARVODEM.EXE", "OTHER.EXE", true},
      {"this one renamed", "LAUNCH.EXE", "TARVODEM.EXE", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    const std::uint32_t first = kLauncherId + 8;
    host::SetProgramFilePath(std::string("C:\\Tarvo\\") + c.ownName);
    host::SetProcessTable(std::vector<host::HostProcess>{
        {kLauncherId, c.ownName, platform::ProcessImage{c.ownName, std::string("C:\\Tarvo\\") + c.ownName}, 0},
        {first, c.firstName, platform::ProcessImage{c.firstName, std::string("C:\\Tarvo\\") + c.firstName}, 0}});
    if (c.firstRecordsItsWindow) {
      host::OpenWindow(kMainWindow, first);
      host::WriteWindowRecordAs(first, kLauncherWindowRecordName, kMainWindow);
    } else {
      host::GiveProcessAWindow(first);
    }
    host::HoldInstanceLock(first, kLauncherLockName, false);
    EXPECT_EQ(RunLauncher(nullptr, ""), 0);
    if (c.firstRecordsItsWindow) {
      EXPECT_EQ(host::WindowsBroughtForward(), std::vector<std::uint32_t>{kMainWindow});
      EXPECT_TRUE(host::ProcessesBroughtForward().empty()) << "the process list is not walked";
    } else {
      EXPECT_EQ(host::ProcessesBroughtForward(), std::vector<std::uint32_t>{first});
    }
    EXPECT_EQ(host::InstanceLockWaits(), 0) << "found at once, not after the wait for the lock";
  }
}

TEST_F(LauncherRunTest, ASingleCopyBringsNothingForward) {
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  EXPECT_TRUE(host::ProcessesBroughtForward().empty());
}

TEST_F(LauncherRunTest, TheLockIsHeldForTheWholeRunAndLetGoOnceTheSettingsAreWritten) {
  // A copy started while the main window shows finds the lock held.
  std::uint32_t holderDuringTheRun = 0;
  host::SetDialogHandler([&](const std::string&, platform::WindowHandle) -> std::intptr_t {
    holderDuringTheRun = host::InstanceLockHolder(kLauncherLockName);
    return 0;
  });
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  EXPECT_EQ(holderDuringTheRun, kLauncherId);
  EXPECT_EQ(StoredNumber("Num Launcher Runs"), std::optional<std::uint32_t>(1));
  EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), 0u);
  // A copy that waited for this one reads the settings as soon as it has
  // the lock: the lock goes last, after every value is written.
  const std::vector<std::string>& calls = host::OrderedCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls.back(), std::string("release lock ") + kLauncherLockName);
  EXPECT_EQ(calls[calls.size() - 2], "write value Enable PixDub") << "the last stored number";
  EXPECT_EQ(std::count(calls.begin(), calls.end(), calls.back()), 1) << "the lock is let go once";
  // Nothing of it stays open: a later copy creates the lock anew.
  host::SetCurrentProcessId(kLauncherId + 8);
  platform::InstanceLock next = nullptr;
  EXPECT_EQ(platform::ClaimInstanceLock(kLauncherLockName, next), platform::LockClaim::taken);
}

TEST_F(LauncherRunTest, AStoreThatCannotBeOpenedSaysSoAndStopsWithZero) {
  host::PutString(kMessageSettingsUnavailable, "settings unavailable");
  host::DenyKeyCreation("HKLM\\Software\\Corvath Productions");
  EXPECT_EQ(RunLauncher(nullptr, "-gogame"), 0);
  EXPECT_TRUE(host::DialogsRun().empty());
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u) << "the player is told why nothing comes";
  const host::ShownMessageBox& box = host::ShownMessageBoxes()[0];
  EXPECT_EQ(box.text, "settings unavailable");
  EXPECT_EQ(box.caption, "Tarvo Demo");
  EXPECT_EQ(box.style, platform::kBoxOk | platform::kBoxIconExclamation);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_TRUE(host::StartedProcesses().empty());
  EXPECT_EQ(TheLauncher().settings, nullptr);
  EXPECT_EQ(host::OpenRegistryHandles(), 0) << "the failed store leaves no key open";
  EXPECT_EQ(host::InstanceLockHolder(kLauncherLockName), 0u) << "a later copy may try again";
}

// The Launcher keeps the current folder out of its own library search, and
// Windows passes that change on to the programs it starts: the game must
// start with the search it would have had from Explorer, whichever way it
// is started.
TEST_F(LauncherRunTest, TheGameStartsWithTheLibrarySearchTheLauncherFound) {
  for (bool elevated : {false, true}) {
    SCOPED_TRACE(elevated ? "through the shell" : "plain start");
    TearDown();
    SetUp();
    AnswerMainWindow({});
    host::SetProgramFilePath("C:\\Tarvo\\TARVODEM.EXE");
    host::PutCurrentFolder("C:\\Tarvo");
    host::PutFile("C:\\Tarvo\\CLIENT.EXE", "");
    if (elevated) host::RequireElevation(platform::ConsentStart::started);
    EXPECT_EQ(RunLauncher(nullptr, "-gogame"), 1);
    ASSERT_EQ(host::StartedProcesses().size(), 1u);
    EXPECT_EQ(host::LibraryFolderPassedOnAtStarts(), std::vector<bool>(elevated ? 2 : 1, false));
    EXPECT_TRUE(host::LibraryFolderPassedOn()) << "the Launcher's own search keeps the current folder out";
  }
}

TEST_F(LauncherRunTest, QuitWritesVersionAndEveryNumberWithTheRunCountRaised) {
  StoreNumber("Num Launcher Runs", 4);
  StoreNumber("Disable Music", 7);
  host::PutRegistryValue(kKey, "Disable Fog", platform::kRegistryText, "1", 2);
  AnswerMainWindow({0});
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  auto version = host::GetRegistryValue(kKey, "Version");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->type, platform::kRegistryText);
  EXPECT_EQ(std::string(version->data.begin(), version->data.end()), std::string("2.1", 4));
  EXPECT_EQ(StoredNumber("Num Launcher Runs"), 5u);
  EXPECT_EQ(StoredNumber("Disable Music"), 7u) << "numbers are written back as loaded";
  EXPECT_EQ(StoredNumber("Disable Fog"), 0u) << "a text value reads as 0 and is written as a number";
  for (const char* name : {"Display Warned", "Disable Sound", "Disable Movies", "Disable LightMap",
                           "Disable Dx6Cmds", "Disable Lines", "Disable ModelFB", "Disable Joystick",
                           "Enable OptSurf", "Enable TripBuf", "Enable Tjuncs", "Enable MipSharp", "Enable PixDub"})
    EXPECT_EQ(StoredNumber(name), 0u) << name;
  EXPECT_TRUE(host::StartedProcesses().empty());
  EXPECT_EQ(TheLauncher().settings, nullptr) << "the store is released at the end";
  EXPECT_EQ(host::OpenRegistryHandles(), 0);
}

TEST_F(LauncherRunTest, TheRunCountStopsAtTheLargestSignedNumber) {
  const struct {
    std::uint32_t stored;
    std::uint32_t written;
  } cases[] = {
      {0x7FFFFFFEu, 0x7FFFFFFFu},
      {0x7FFFFFFFu, 0x7FFFFFFFu},  // one more would wrap to a count below 1
      {0xFFFFFFFFu, 0u},           // -1 counts up like any other number
  };
  for (const auto& c : cases) {
    SetUp();
    StoreNumber("Num Launcher Runs", c.stored);
    AnswerMainWindow({0});
    EXPECT_EQ(RunLauncher(nullptr, ""), 1);
    EXPECT_EQ(StoredNumber("Num Launcher Runs"), c.written) << std::hex << c.stored;
    TearDown();
  }
}

// Loading a cursor brings up the display driver; a run that goes straight
// to the game never shows a pointer, so it must not pay for that.
TEST_F(LauncherRunTest, ARunStraightToTheGameLoadsNoPointer) {
  StoreNumber("Num Launcher Runs", 1);
  host::PutFile("autoexec.cfg", "NumRuns 1\n");
  EXPECT_EQ(RunLauncher(nullptr, "-GOGAME"), 1);
  ASSERT_EQ(host::StartedProcesses().size(), 1u);
  EXPECT_TRUE(host::LoadedCursors().empty()) << "first cursor loaded: " << host::LoadedCursors().front();
}

TEST_F(LauncherRunTest, StartFlagsDecideTheFirstPassOnly) {
  struct Case {
    const char* args;
    std::vector<std::intptr_t> mainWindow;  // answers of the main window
    bool failFirstStart;
    std::size_t showings;
    const char* multiplayerPiece;
  };
  const Case cases[] = {
      {"-GOGAME", {}, false, 0, " +multiplayer 0"},
      {"-gogame -gomulti", {}, false, 0, " +multiplayer 1"},
      {"+connect 192.0.2.1", {}, false, 0, " +multiplayer 1"},
      {"", {5}, false, 1, " +multiplayer 1"},
      {"", {1}, false, 1, " +multiplayer 0"},
      {"-gogame", {8}, true, 1, nullptr},  // after a failed start the window comes; 8 is not a result that plays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    host::ResetPlatform();
    ResetLauncherState();
    host::PutFile("tarvodem.rez", "");
    StoreNumber("Num Launcher Runs", 1);
    host::PutFile("autoexec.cfg", "NumRuns 1\n");
    host::FailProcessStarts(c.failFirstStart);
    AnswerMainWindow(c.mainWindow);
    EXPECT_EQ(RunLauncher(nullptr, c.args), 1);
    EXPECT_EQ(MainWindowShowings(), c.showings);
    if (c.multiplayerPiece) {
      ASSERT_EQ(host::StartedProcesses().size(), 1u);
      EXPECT_NE(host::StartedProcesses()[0].find(c.multiplayerPiece), std::string::npos);
      EXPECT_EQ(host::StartedProcesses()[0].substr(host::StartedProcesses()[0].size() - std::strlen(c.args) - 2),
                std::string(" ") + c.args + " ")
          << "the own arguments and the empty extra parameters end the line";
    } else {
      EXPECT_TRUE(host::StartedProcesses().empty());
    }
  }
}

TEST_F(LauncherRunTest, AFailedOrCancelledLaunchShowsTheMainWindowAgain) {
  StoreNumber("Num Launcher Runs", 1);
  host::PutFile("autoexec.cfg", "NumRuns 1\n");
  host::SetShiftHeld(true);
  host::QueueMessageBoxAnswer(platform::kAnswerCancel);  // the first line is cancelled
  host::QueueMessageBoxAnswer(platform::kAnswerOk);      // the second is confirmed
  AnswerMainWindow({1, 5});
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  EXPECT_EQ(MainWindowShowings(), 2u);
  ASSERT_EQ(host::StartedProcesses().size(), 1u);
  EXPECT_NE(host::StartedProcesses()[0].find(" +multiplayer 1"), std::string::npos);
}

TEST_F(LauncherRunTest, TheFirstRunAsksForADetailLevelAtEveryLaunch) {
  host::FailProcessStarts(true);
  AnswerMainWindow({1, 1, 0});  // two failed launches, then quit
  EXPECT_EQ(RunLauncher(nullptr, ""), 1);
  std::size_t detailDialogs = 0;
  for (const auto& name : host::DialogsRun()) detailDialogs += name == "DETAIL";
  EXPECT_EQ(detailDialogs, 2u) << "launcherRuns stays 0 for the whole first run";
  EXPECT_EQ(StoredNumber("Num Launcher Runs"), 1u);
}

TEST_F(LauncherRunTest, SavedExtraParametersAreLoadedOnlyWhileSaveIsSet) {
  struct Case {
    std::uint32_t save;
    std::string stored;
    std::string expectedEnd;
  };
  const Case cases[] = {
      {1, "+DisableFog 1", " -gogame +DisableFog 1"},
      {0, "+DisableFog 1", " -gogame "},
      {1, std::string(253, 'p'), " -gogame " + std::string(253, 'p')},
      {1, std::string(254, 'p'), " -gogame " + std::string(254, 'p')},
      {1, std::string(255, 'p'), " -gogame "},  // longer than OK ever stores
  };
  for (const Case& c : cases) {
    host::ResetPlatform();
    ResetLauncherState();
    host::PutFile("tarvodem.rez", "");
    host::PutFile("autoexec.cfg", "NumRuns 1\n");
    StoreNumber("Num Launcher Runs", 1);
    StoreNumber("Save Commands", c.save);
    host::PutRegistryValue(kKey, "Commands", platform::kRegistryText, c.stored.c_str(),
                           static_cast<std::uint32_t>(c.stored.size() + 1));
    EXPECT_EQ(RunLauncher(nullptr, "-gogame"), 1);
    ASSERT_EQ(host::StartedProcesses().size(), 1u);
    const std::string& line = host::StartedProcesses()[0];
    EXPECT_EQ(line.substr(line.size() - c.expectedEnd.size()), c.expectedEnd) << c.stored.size();
  }
}

}  // namespace
