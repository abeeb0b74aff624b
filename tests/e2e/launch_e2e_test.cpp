// tests/e2e/launch_e2e_test.cpp: the Launcher from start to the game's start,
// driven from outside under Wine.
#include <gtest/gtest.h>

#include "tests/e2e/driver.h"

using namespace e2e;

namespace {

// The fixed start of every line the game receives for one player with
// "tarvodem.rez" present.

const char* const kStoredNumbers[] = {
    "Display Warned", "Num Launcher Runs", "Disable Sound", "Disable Music", "Disable Movies", "Disable LightMap",
    "Disable Dx6Cmds", "Disable Fog", "Disable Lines", "Disable ModelFB", "Disable Joystick", "Enable OptSurf",
    "Enable TripBuf", "Enable Tjuncs", "Enable MipSharp", "Enable PixDub"};

using LaunchTest = Scenario;

// Runs the Launcher with -GOGAME (or other arguments) in a folder where
// nothing asks for a detail level, and returns the one line the game got.
std::string LineForGoGame(const GameFolder& folder, const std::string& args = "-GOGAME") {
  // The helper uses EXPECT rather than ASSERT so it can still return a value; when no line arrived
  // it returns an empty string, and the caller's equality check then fails and shows the expected
  // line.
  LauncherProcess launcher(folder, args);
  // Exit code 1 is how the Launcher ends after starting the game or after Quit; the second-copy
  // tests below expect 0 instead.
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1)) << "the Launcher should end after starting the game";
  auto lines = folder.WaitForClientLines(1);
  EXPECT_EQ(lines.size(), 1u) << "the game should have been started exactly once";
  return lines.empty() ? std::string{} : lines[0];
}

}  // namespace

TEST_F(LaunchTest, FirstRunCreatesTheKeyAndQuitWritesEveryNumber) {
  // The scenario must begin with no stored key, so that this really is a first run.
  ASSERT_FALSE(LauncherKeyExists());
  GameFolder folder(TestName());
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr) << "no main window";

  auto version = ReadStoredValue("Version");
  ASSERT_TRUE(version.has_value()) << "\"Version\" not written at start";
  EXPECT_EQ(version->type, static_cast<DWORD>(REG_SZ));
  // std::string("2.1", 4) holds four characters, the last being the zero, so the stored REG_SZ
  // data must be exactly those four bytes.
  EXPECT_EQ(std::string(version->data.begin(), version->data.end()), std::string("2.1", 4))
      << "the stored text should include its terminating zero";
  // At start only "Version" is stored; every number waits for the Launcher to end.
  EXPECT_FALSE(ReadStoredValue("Num Launcher Runs").has_value()) << "numbers are written only at the end";

  // Control id 2 is the Quit button, here and in the tests below.
  PressButton(main, 2);  // &Quit
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  for (const char* name : kStoredNumbers) {
    auto value = ReadStoredValue(name);
    ASSERT_TRUE(value.has_value()) << name << " was not written";
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_DWORD)) << name;
    // After a single run that ends in Quit, every stored number reads 0 except the run count,
    // which reads 1.
    EXPECT_EQ(ReadStoredNumber(name), std::optional<DWORD>(std::string(name) == "Num Launcher Runs" ? 1 : 0))
        << name;
  }
  EXPECT_TRUE(folder.ClientLines().empty()) << "quitting must not start the game";
}

TEST_F(LaunchTest, GoGameInAnyCaseStartsTheGameWithoutTheMainWindow) {
  // Each spelling gets a fresh key and folder, so one run's stored numbers cannot change the next
  // run's line.
  for (const std::string args : {"-GOGAME", "-gogame", "-GoGaMe"}) {
    SCOPED_TRACE(args);
    ResetLauncherKey();
    GameFolder folder(TestName());
    MarkAsRunBefore(folder);
    // The main window is modal: had it come, the Launcher would not end.
    EXPECT_EQ(LineForGoGame(folder, args), kSinglePlayerStart + " " + args + " ");
    EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(2));
  }
}

TEST_F(LaunchTest, ConnectWithAnAddressStartsForSeveralPlayersAndPassesTheArguments) {
  // Each of these argument sets must pick the multiplayer start, and the arguments are passed on
  // unchanged after it.
  for (const std::string args : {"+connect 192.0.2.7:27888", "-GOGAME -GOMULTI", "-nethost"}) {
    SCOPED_TRACE(args);
    ResetLauncherKey();
    GameFolder folder(TestName());
    MarkAsRunBefore(folder);
    EXPECT_EQ(LineForGoGame(folder, args), kMultiplayerStart + " " + args + " ");
  }
}

TEST_F(LaunchTest, FlagsAreFoundBeyondTheFirstHundredsOfCharacters) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  // "+name " plus 300 letters puts "-gogame" past character 300, so the flag search must scan the
  // whole argument string.
  std::string args = "+name " + std::string(300, 'x') + " -gogame";
  EXPECT_EQ(LineForGoGame(folder, args), kSinglePlayerStart + " " + args + " ");
}

TEST_F(LaunchTest, TheDetailDialogComesExactlyWhenNeededAndEachButtonGivesItsPieces) {
  struct Case {
    const char* numRuns;  // the game's count in autoexec.cfg; null: no script
    DWORD launcherRuns;
    bool dialogExpected;
  };
  // A dialog is expected when the script is missing or NumRuns is 0 or negative, or when the
  // Launcher's own count is 0 (the case "2", 0); counts of 3/2 or 1/1 skip it.
  const Case cases[] = {
      {nullptr, 3, true}, {"0", 3, true}, {"-3", 3, true}, {"2", 0, true}, {"3", 2, false}, {"1", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("NumRuns ") + (c.numRuns ? c.numRuns : "(no script)") + ", launcher runs " +
                 std::to_string(c.launcherRuns));
    ResetLauncherKey();
    GameFolder folder(TestName());
    if (c.numRuns) {
      // Writes a one-line script such as "NumRuns" "3".
      folder.WriteFile("autoexec.cfg", std::string("\"NumRuns\" \"") + c.numRuns + "\"\n");
    } else {
      folder.RemoveFile("autoexec.cfg");
    }
    // The Launcher's count is set before it starts, so it reads this value.
    WriteStoredNumber("Num Launcher Runs", c.launcherRuns);
    LauncherProcess launcher(folder, "-gogame");
    if (!c.dialogExpected) {
      EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1)) << "no dialog should have held the launch";
      auto lines = folder.WaitForClientLines(1);
      ASSERT_EQ(lines.size(), 1u);
      // Without the dialog no detail pieces come between the start and the arguments.
      EXPECT_EQ(lines[0], kSinglePlayerStart + " -gogame ") << "no detail pieces without a dialog";
      continue;
    }
    HWND detail = launcher.WaitForWindow(kDetailTitle);
    ASSERT_NE(detail, nullptr) << "the detail dialog should come first";
    // Control 1048 is High detail; its pieces come before the arguments.
    PressButton(detail, 1048);  // Select &High Detail
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    auto lines = folder.WaitForClientLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], kSinglePlayerStart + " ++globaldetail 2 ++Sound16Bit 1 -gogame ");
  }
}

TEST_F(LaunchTest, EachDetailButtonGivesItsLevelAndEscapeDoesNothing) {
  struct Case {
    int button;
    const char* pieces;
  };
  // Button ids map to levels: 1045 gives detail 0 with 8-bit sound, 1047 detail 1, and 1048 detail
  // 2, both with 16-bit sound.
  const Case cases[] = {
      {1045, " ++globaldetail 0 ++Sound16Bit 0"},
      {1047, " ++globaldetail 1 ++Sound16Bit 1"},
      {1048, " ++globaldetail 2 ++Sound16Bit 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ResetLauncherKey();
    GameFolder folder(TestName());
    LauncherProcess launcher(folder, "-gogame");
    HWND detail = launcher.WaitForWindow(kDetailTitle);
    ASSERT_NE(detail, nullptr);
    // IDCANCEL is the command Escape sends to a dialog.
    PressButton(detail, IDCANCEL);  // Escape: the dialog cannot be cancelled
    // The pause gives the dialog time to close if it were going to; only a close within this span
    // would be caught.
    Sleep(300);
    ASSERT_TRUE(IsWindow(detail)) << "Escape must leave the detail dialog open";
    PressButton(detail, c.button);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    auto lines = folder.WaitForClientLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], kSinglePlayerStart + c.pieces + " -gogame ");
  }
}

TEST_F(LaunchTest, ShiftShowsTheWholeLineCancelStartsNothingAndOkStartsExactlyThatLine) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  std::string shown;
  // Shift is held for each launch, as a player holds it for a click.
  {
    // ShiftHeld keeps Shift down until the end of this block, so the launch sees it held.
    ShiftHeld shift;
    PressButton(main, 1);  // &Play Demo
    HWND box = launcher.WaitForWindow(kCommandLineCaption);
    ASSERT_NE(box, nullptr) << "Shift held: the line should be shown";
    shown = MessageBoxText(box);
    // With no arguments the line is the fixed start followed by two spaces: one before the empty
    // arguments and one after them.
    EXPECT_EQ(shown, kSinglePlayerStart + "  ");
    PressButton(box, IDCANCEL);
  }
  // The main window is looked up again after Cancel instead of reusing the earlier handle.
  main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr) << "after Cancel the main window comes back";
  EXPECT_TRUE(folder.ClientLines().empty()) << "Cancel must start nothing";
  // NoWindowFor watches 300 ms for a message box with this caption.
  EXPECT_TRUE(launcher.NoWindowFor(kMessageCaption, 300)) << "Cancel shows no message";
  {
    ShiftHeld shift;
    // Control 8 is Multiplayer.
    PressButton(main, 8);  // &Multiplayer
    HWND box = launcher.WaitForWindow(kCommandLineCaption);
    ASSERT_NE(box, nullptr);
    shown = MessageBoxText(box);
    PressButton(box, IDOK);
  }
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u);
  // The game receives exactly the text the confirmation box showed.
  EXPECT_EQ(lines[0], shown);
  EXPECT_EQ(lines[0], kMultiplayerStart + "  ");
}

TEST_F(LaunchTest, AMissingGameShowsMessageSixAndThenTheMainWindow) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  // Without CLIENT.EXE the start fails, and the Launcher reports it instead of ending.
  folder.RemoveFile("CLIENT.EXE");
  LauncherProcess launcher(folder, "-gogame");
  HWND box = launcher.WaitForWindow(kMessageCaption);
  ASSERT_NE(box, nullptr) << "a failed start should be reported";
  EXPECT_EQ(MessageBoxText(box),
            "ERROR - Could not launch CLIENT.EXE.  Please make sure that Tarvo is installed properly.");
  PressButton(box, IDOK);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr) << "after a failed start the main window comes";
  PressButton(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  // The run count still rises after a failed start followed by Quit.
  EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(2));
}

TEST_F(LaunchTest, ALineTooLongForTheProcessStartIsRefusedNotCut) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  // The arguments alone are 14 + 1000 characters; with the fixed start and spaces added, the line
  // passes the 1023-character limit named in the message.
  std::string args = "-gogame +name " + std::string(1000, 'y');
  LauncherProcess launcher(folder, args);
  HWND box = launcher.WaitForWindow(kMessageCaption);
  ASSERT_NE(box, nullptr) << "a line over 1023 characters should be refused with a message";
  PressButton(box, IDOK);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  PressButton(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  // The refused line must not reach the game in a shortened form.
  EXPECT_TRUE(folder.ClientLines().empty()) << "nothing may be started with a cut line";
}

TEST_F(LaunchTest, ASecondCopyExitsAtOnceWithZeroAndWritesNothing) {
  GameFolder folder(TestName());
  LauncherProcess first(folder);
  HWND main = first.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  // Deleting "Version" after the first copy has written it lets the test see whether the second
  // copy writes it again.
  DeleteStoredValue("Version");  // the first copy wrote it; the second must not

  LauncherProcess second(folder);
  ASSERT_TRUE(second.Started());
  // Exit code 0, not 1, marks a copy that stopped because another was already running.
  EXPECT_EQ(second.WaitForExit(), std::optional<DWORD>(0)) << "the second copy should stop at once";
  EXPECT_FALSE(ReadStoredValue("Version").has_value()) << "the second copy wrote \"Version\"";
  EXPECT_FALSE(ReadStoredValue("Num Launcher Runs").has_value()) << "the second copy wrote its numbers";
  EXPECT_TRUE(first.Running());
  EXPECT_EQ(first.FindWindowNow(kMainWindowTitle), main) << "the first copy keeps its window";

  PressButton(main, 2);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(LaunchTest, ALauncherUnderAnotherNameIsACopyAllTheSame) {
  GameFolder folder(TestName());
  // The copy is the same program under another file name, in the same folder.
  CopyFileA(folder.PathOf("TARVODEM.EXE").c_str(), folder.PathOf("OTHER.EXE").c_str(), FALSE);
  LauncherProcess first(folder);
  HWND main = first.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  // The session lock is the product's, whatever the file is called: the
  // Launcher running as OTHER.EXE is a second copy and brings the first
  // forward.
  LauncherProcess other(folder, "", "OTHER.EXE");
  EXPECT_EQ(other.WaitForExit(), std::optional<DWORD>(0));
  // The copy that runs as OTHER.EXE ends without a main window of its own.
  EXPECT_EQ(other.FindWindowNow(kMainWindowTitle), nullptr);
  EXPECT_EQ(first.FindWindowNow(kMainWindowTitle), main) << "the first copy keeps its window";
  PressButton(main, 2);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(LaunchTest, ADisableFogStoredAsTextReadsAsZeroAndIsWrittenBackAsANumber) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  // "Disable Fog" is stored as text "1"; the line then carries no +DisableFog piece, and the value
  // is written back as REG_DWORD 0.
  WriteStoredText("Disable Fog", "1");
  EXPECT_EQ(LineForGoGame(folder), kSinglePlayerStart + " -GOGAME ");
  auto fog = ReadStoredValue("Disable Fog");
  ASSERT_TRUE(fog.has_value());
  EXPECT_EQ(fog->type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(ReadStoredNumber("Disable Fog"), std::optional<DWORD>(0));
}

TEST_F(LaunchTest, StoredSwitchesGiveTheirPiecesInEmissionOrder) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("Disable Sound", 1);
  WriteStoredNumber("Disable Music", 7);
  WriteStoredNumber("Disable Fog", 1);
  WriteStoredNumber("Disable Joystick", 1);
  WriteStoredNumber("Enable Tjuncs", 1);
  WriteStoredNumber("Enable TripBuf", 1);
  WriteStoredNumber("Enable PixDub", 1);
  // The pieces follow the Launcher's fixed order, not the order they were stored in: Music, stored
  // second, comes first, and its stored 7 still gives "+DisableMusic 1".
  EXPECT_EQ(LineForGoGame(folder), kSinglePlayerStart +
                                       "  +DisableMusic 1 +DisableSound 1 +DisableJoystick 1 +DisableFog 1"
                                       " +EnableTripBuf 1 +EnableTjuncs 1 +EnablePixDub 1 -GOGAME ");
  EXPECT_EQ(ReadStoredNumber("Disable Music"), std::optional<DWORD>(7)) << "numbers are written back as they stand";
}

TEST_F(LaunchTest, SavedExtraParametersReachTheEndOfTheLineOnlyWhileSaveIsSet) {
  struct Case {
    DWORD save;
    const char* expectedEnd;
  };
  // With "Save Commands" at 1 the stored commands end the line with no trailing space; at 0 they
  // are dropped and the line ends as usual with "-GOGAME ".
  const Case cases[] = {{1, " -GOGAME +DisableFog 1 +name \"Player One\""}, {0, " -GOGAME "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    ResetLauncherKey();
    GameFolder folder(TestName());
    MarkAsRunBefore(folder);
    WriteStoredNumber("Save Commands", c.save);
    WriteStoredText("Commands", "+DisableFog 1 +name \"Player One\"");
    EXPECT_EQ(LineForGoGame(folder), kSinglePlayerStart + c.expectedEnd);
  }
}

TEST_F(LaunchTest, TheResourceArchiveFollowsWhatTheFolderHolds) {
  struct Case {
    bool file;
    bool directory;
    const char* piece;
  };
  // With both the file and the directory the archive is "tarvodem.rez"; with only the directory it
  // is "tarvodem"; with neither the name is empty, which leaves two spaces.
  const Case cases[] = {{true, true, " -rez tarvodem.rez "}, {false, true, " -rez tarvodem "}, {false, false, " -rez  "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    ResetLauncherKey();
    GameFolder folder(TestName());
    MarkAsRunBefore(folder);
    if (!c.file) folder.RemoveFile("tarvodem.rez");
    if (c.directory) folder.MakeDirectory("tarvodem");
    std::string line = LineForGoGame(folder);
    // Each piece must be followed directly by the second, fixed archive "-rez TarvoDp.rez".
    EXPECT_NE(line.find(std::string(c.piece) + "-rez TarvoDp.rez"), std::string::npos) << line;
  }
}

TEST_F(LaunchTest, TheGameStartsAsTheLauncherWasStartedButWithoutItsHandles) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  std::string startupLog = folder.PathOf("client_startup.txt");
  SetEnvironmentVariableA("TARVO_CLIENT_STARTUP_LOG", startupLog.c_str());
  // Started minimised from a shortcut, with standard handles and a (empty)
  // C runtime descriptor table of its own, as a console program's spawn
  // would.
  unsigned char descriptors[4] = {0, 0, 0, 0};
  char shortcut[] = "C:\\Links\\Tarvo Demo.lnk";
  STARTUPINFOA startup{};
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES | 0x800;  // STARTF_TITLEISLINKNAME
  // Because of the link-name flag, lpTitle carries the shortcut's path rather than a window title.
  startup.lpTitle = shortcut;
  startup.wShowWindow = SW_SHOWMINNOACTIVE;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // cbReserved2 and lpReserved2 pass the four-byte descriptor table on to the Launcher.
  startup.cbReserved2 = sizeof descriptors;
  startup.lpReserved2 = descriptors;
  LauncherProcess launcher(folder, "-gogame", "TARVODEM.EXE", &startup);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  folder.WaitForClientLines(1);
  SetEnvironmentVariableA("TARVO_CLIENT_STARTUP_LOG", nullptr);
  char expected[64];
  // With the SDK values STARTF_USESHOWWINDOW = 1 and SW_SHOWMINNOACTIVE = 7, the expected line is
  // "flags=0x1 show=7 reserved2=0".
  wsprintfA(expected, "flags=0x%lx show=%u reserved2=0", static_cast<unsigned long>(STARTF_USESHOWWINDOW),
            static_cast<unsigned>(SW_SHOWMINNOACTIVE));
  EXPECT_EQ(ReadFileLines(startupLog), std::vector<std::string>{expected})
      << "the game should get the show state but neither the handles, the descriptor table nor the shortcut";
}
