// tests/unit/launch_test.cpp: the game's command line, the start flags, the
// resource archive's name and the launch itself on the host platform.
#include <cstring>

#include "options/switch_table.h"
#include "shell/game_launch.h"
#include "shell/program_search.h"
#include "shell/start_flags.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// The fixed start of every expected command line, before the "+multiplayer" piece.
const std::string kStart =
    "CLIENT.EXE -windowtitle \"Tarvo Demo\" -rez tarvodem.rez -rez TarvoDp.rez -rez TarvoDp2.rez -rez TarvoDl.rez";

// SetUp creates tarvodem.rez and makes string 6, the failure message, read "launch failed".
class LaunchTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    host::PutFile("tarvodem.rez", "");
    host::PutString(6, "launch failed");
  }
  // The game and the Launcher have run before: no detail dialog.
  void RunBefore() {
    // Run counts of 1 are above 0, which is one of the conditions TheDetailDialogComes... checks.
    TheLauncher().gameRuns = 1;
    TheLauncher().launcherRuns = 1;
  }
  // The Launcher and the game in C:\Games\Tarvo, the current folder.
  static void GameInItsFolder() {
    host::SetProgramFilePath("C:\\Games\\Tarvo\\TARVODEM.EXE");
    host::PutCurrentFolder("C:\\Games\\Tarvo");
    host::PutFile("C:\\Games\\Tarvo\\CLIENT.EXE", "");
  }
};

// Flags are found anywhere in the text and regardless of case. "-gogame" sets startGame, and
// "-gomulti", "+connect" and "-nethost" set startMultiplayer. A bare "gogame" after "+name" sets
// nothing, and a null text yields no flags.
TEST(StartFlagsTest, FlagsAreFoundAnywhereIgnoringCase) {
  struct Case {
    std::string text;
    bool game;
    bool multiplayer;
  };
  const Case cases[] = {
      {"", false, false},
      {"-gogame", true, false},
      {"-GoGame", true, false},
      {"-GOGAME -GOMULTI", true, true},
      {"-gomultiplayer", false, true},
      {"+connect 192.0.2.7", false, true},
      {"-nethost", false, true},
      {"+name gogame", false, false},
      {std::string(400, 'x') + " -gogame", true, false},  // far beyond the first 255 characters
  };
  for (const Case& c : cases) {
    StartFlags flags = DeriveStartFlags(c.text.c_str());
    EXPECT_EQ(flags.startGame, c.game) << c.text;
    EXPECT_EQ(flags.startMultiplayer, c.multiplayer) << c.text;
  }
  EXPECT_FALSE(DeriveStartFlags(nullptr).startGame);
}

// The file tarvodem.rez wins; failing that, a directory named tarvodem; otherwise the name is
// empty. A directory called tarvodem.rez does not count as the file.
TEST_F(LaunchTest, TheResourceArchiveIsTheFileThenTheDirectoryThenNothing) {
  struct Case {
    bool file;
    bool fileIsDirectory;
    bool directory;
    const char* expected;
  };
  const Case cases[] = {
      {true, false, true, "tarvodem.rez"}, {true, false, false, "tarvodem.rez"}, {false, false, true, "tarvodem"},
      {false, false, false, ""},           {true, true, false, ""},
  };
  for (const Case& c : cases) {
    host::ResetPlatform();
    if (c.file && !c.fileIsDirectory) host::PutFile("tarvodem.rez", "x");
    if (c.file && c.fileIsDirectory) host::PutDirectory("tarvodem.rez");
    if (c.directory) host::PutDirectory("tarvodem");
    // Pre-filled with "stale" to prove that an empty result is written, not merely left in place.
    std::strcpy(TheLauncher().rezName, "stale");
    ChooseRezName();
    EXPECT_STREQ(TheLauncher().rezName, c.expected);
  }
}

// The pieces come in this order: " +multiplayer N", then the advanced arguments with one extra
// blank in front, then the detail pieces, a blank, the arguments, a blank and the extra
// parameters. With nothing chosen, that leaves " +multiplayer 0" followed by two blanks.
TEST_F(LaunchTest, ThePiecesComeInTheirOrderWithTheirBlanks) {
  struct Case {
    const char* what;
    void (*arrange)(LauncherState&);
    const char* args;
    bool multiplayer;
    std::string expected;
  };
  // "++Sound16Bit" is 0 at detail level 0 and 1 at levels 1 and 2. A level that was never chosen
  // produces no detail pieces.
  const Case cases[] = {
      {"nothing chosen", [](LauncherState&) {}, "", false, kStart + " +multiplayer 0  "},
      {"multiplayer with arguments", [](LauncherState&) {}, "+connect host", true,
       kStart + " +multiplayer 1 +connect host "},
      {"advanced pieces after two blanks", [](LauncherState& s) { s.disableSound = s.disableMusic = 1; }, "",
       false, kStart + " +multiplayer 0  +DisableMusic 1 +DisableSound 1  "},
      {"detail level 0", [](LauncherState& s) { s.detailChosen = 1; s.detailLevel = 0; }, "", false,
       kStart + " +multiplayer 0 ++globaldetail 0 ++Sound16Bit 0  "},
      {"detail level 2", [](LauncherState& s) { s.detailChosen = 1; s.detailLevel = 2; }, "", false,
       kStart + " +multiplayer 0 ++globaldetail 2 ++Sound16Bit 1  "},
      {"level kept but not chosen", [](LauncherState& s) { s.detailLevel = 2; }, "", false,
       kStart + " +multiplayer 0  "},
      {"everything", [](LauncherState& s) {
         s.restoreDefaults = 1; s.detailChosen = 1; s.detailLevel = 1; s.extraParams = "+DisableFog 1"; },
       "-gogame", false,
       kStart + " +multiplayer 0  -config defaults.cfg ++globaldetail 1 ++Sound16Bit 1 -gogame +DisableFog 1"},
  };
  for (const Case& c : cases) {
    ResetLauncherState();
    c.arrange(TheLauncher());
    EXPECT_EQ(ComposeGameCommandLine(c.args, c.multiplayer), c.expected) << c.what;
  }
}

// The order comes from kSwitches, not from which fields are set, and "-config defaults.cfg" always
// comes last.
TEST_F(LaunchTest, AdvancedArgumentsFollowTheEmissionOrder) {
  struct Case {
    std::vector<std::uint32_t LauncherState::*> on;
    std::string expected;
  };
  const Case cases[] = {
      {{}, ""},
      {{&LauncherState::disableSound, &LauncherState::disableMusic}, " +DisableMusic 1 +DisableSound 1"},
      {{&LauncherState::enableTjuncs, &LauncherState::enableTripBuf}, " +EnableTripBuf 1 +EnableTjuncs 1"},
      {{&LauncherState::restoreDefaults}, " -config defaults.cfg"},
      {{&LauncherState::disableJoystick, &LauncherState::disableDx6Cmds, &LauncherState::disableModelFB},
       " +DisableModelFB 1 +DisableJoystick 1 +DisableDx6Cmds 1"},
  };
  for (const Case& c : cases) {
    ResetLauncherState();
    // Fields are set to 7, and each is still emitted as 1.
    for (auto field : c.on) TheLauncher().*field = 7;  // any non-zero value sends 1
    EXPECT_EQ(BuildAdvancedArgs(), c.expected);
  }
  ResetLauncherState();
  for (const SwitchInfo& info : kSwitches) TheLauncher().*info.field = 1;
  EXPECT_EQ(BuildAdvancedArgs(),
            " +DisableMusic 1 +DisableSound 1 +DisableMovies 1 +DisableLightMap 1 +DisableModelFB 1"
            " +DisableJoystick 1 +DisableDx6Cmds 1 +DisableFog 1 +DisableLines 1 +EnableOptSurf 1"
            " +EnableTripBuf 1 +EnableTjuncs 1 +EnableMipSharp 1 +EnablePixDub 1 -config defaults.cfg");
}

// The cases expect the dialog when gameRuns is 0 or below, when launcherRuns is 0, or when
// restoreDefaults is set. With 3 and 2, or 1 and 1, it stays away. The handler picks level 0, so
// the detail pieces appear only if the dialog ran.
TEST_F(LaunchTest, TheDetailDialogComesWhenTheGameOrLauncherIsNewOrDefaultsAreAsked) {
  struct Case {
    std::int32_t gameRuns;
    std::int32_t launcherRuns;
    std::uint32_t restoreDefaults;
    bool asked;
  };
  const Case cases[] = {{0, 5, 0, true},  {-3, 5, 0, true}, {3, 0, 0, true},
                        {3, 2, 0, false}, {1, 1, 0, false}, {3, 2, 1, true}};
  for (const Case& c : cases) {
    host::ResetPlatform();
    host::PutFile("tarvodem.rez", "");
    ResetLauncherState();
    TheLauncher().gameRuns = c.gameRuns;
    TheLauncher().launcherRuns = c.launcherRuns;
    TheLauncher().restoreDefaults = c.restoreDefaults;
    // The dialog must be "DETAIL" and have no owner window.
    host::SetDialogHandler([](const std::string& name, platform::WindowHandle owner) -> std::intptr_t {
      EXPECT_EQ(name, "DETAIL");
      EXPECT_EQ(owner, nullptr);
      TheLauncher().detailChosen = 1;
      TheLauncher().detailLevel = 0;
      return 1;
    });
    ASSERT_TRUE(LaunchGame("", false));
    EXPECT_EQ(host::DialogsRun().size(), c.asked ? 1u : 0u)
        << c.gameRuns << " " << c.launcherRuns << " " << c.restoreDefaults;
    std::string expectedDetail = c.asked ? " ++globaldetail 0 ++Sound16Bit 0" : "";
    std::string expectedAdvanced = c.restoreDefaults ? "  -config defaults.cfg" : "";
    ASSERT_EQ(host::StartedProcesses().size(), 1u);
    EXPECT_EQ(host::StartedProcesses()[0], kStart + " +multiplayer 0" + expectedAdvanced + expectedDetail + "  ");
  }
}

// With Shift held, the line is shown in an OK/Cancel box captioned "Command Line String". Cancel
// returns false and starts nothing.
TEST_F(LaunchTest, ShiftShowsTheLineAndCancelStartsNothing) {
  RunBefore();
  host::SetShiftHeld(true);
  host::QueueMessageBoxAnswer(platform::kAnswerCancel);
  EXPECT_FALSE(LaunchGame("-x", true));
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u) << "only the line is shown, no error";
  const auto& box = host::ShownMessageBoxes()[0];
  EXPECT_EQ(box.text, kStart + " +multiplayer 1 -x ");
  EXPECT_EQ(box.caption, "Command Line String");
  EXPECT_EQ(box.style, platform::kBoxOkCancel);
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_TRUE(host::StartedProcesses().empty());

  // On OK, the started line must be exactly the text the box showed.
  host::QueueMessageBoxAnswer(platform::kAnswerOk);
  EXPECT_TRUE(LaunchGame("-x", true));
  ASSERT_EQ(host::StartedProcesses().size(), 1u);
  EXPECT_EQ(host::StartedProcesses()[0], host::ShownMessageBoxes()[1].text);
}

// A failed process start shows string 6 with the demo's title as the caption, and the launch
// returns false.
TEST_F(LaunchTest, AFailedStartShowsMessageSix) {
  RunBefore();
  host::FailProcessStarts(true);
  EXPECT_FALSE(LaunchGame("", false));
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(host::ShownMessageBoxes()[0].text, "launch failed");
  EXPECT_EQ(host::ShownMessageBoxes()[0].caption, "Tarvo Demo");
  EXPECT_EQ(host::ShownMessageBoxes()[0].style, 0x30u);
}

// base is built with empty extra parameters, which are appended after its last blank, so base plus
// 1023 - base.size() characters makes exactly 1023.
TEST_F(LaunchTest, ALineThatDoesNotFitTheBufferIsRefusedWhole) {
  RunBefore();
  std::string base = ComposeGameCommandLine("", false);
  // The buffer holds 1023 characters and the terminator.
  std::string fits(1023 - base.size(), 'a');
  std::string tooLong(1024 - base.size(), 'a');
  // One character more is refused before the Shift confirmation box, so the only box shown is
  // message 6 and no second process starts.
  TheLauncher().extraParams = fits;
  EXPECT_TRUE(LaunchGame("", false));
  ASSERT_EQ(host::StartedProcesses().size(), 1u);
  EXPECT_EQ(host::StartedProcesses()[0].size(), 1023u);

  TheLauncher().extraParams = tooLong;
  host::SetShiftHeld(true);
  EXPECT_FALSE(LaunchGame("", false));
  EXPECT_EQ(host::StartedProcesses().size(), 1u) << "nothing more may start";
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u) << "no confirmation for a line that cannot start";
  EXPECT_EQ(host::ShownMessageBoxes()[0].text, "launch failed");
}

// A game set to run as administrator: the plain start answers "elevation
// required", and the same line goes to the shell, which asks the player. The
// shell gets the file the plain start would have run, the folder the game
// would have inherited, and a window of the Launcher's own shown in front,
// over which Windows brings its prompt up (the main window has ended by
// then, and a start straight to the game never had one).
TEST_F(LaunchTest, AGameThatMustRunElevatedIsStartedThroughTheConsentOfThePlayer) {
  // Started returns true. Declined returns false and shows no message. A failure in the shell too
  // returns false and shows message 6.
  struct Case {
    const char* what;
    platform::ConsentStart answer;
    bool launched;
    std::size_t messages;  // message 6 shown or not
  };
  const Case cases[] = {
      {"player agrees", platform::ConsentStart::started, true, 0},
      {"player says no: back to the main window, no message", platform::ConsentStart::declined, false, 0},
      {"the shell cannot start it either", platform::ConsentStart::failed, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case reruns TearDown and SetUp by hand, so the host records and launcher state start
    // empty.
    TearDown();
    SetUp();
    RunBefore();
    GameInItsFolder();
    TheLauncher().extraParams = "+name  Kai ";
    host::RequireElevation(c.answer);
    // Built beforehand with the same arguments: the shell's parameters, preceded by "CLIENT.EXE ",
    // must reproduce it, including the doubled and trailing blanks in the extra parameters.
    const std::string line = ComposeGameCommandLine("-gogame", false);
    EXPECT_EQ(LaunchGame("-gogame", false), c.launched);
    ASSERT_EQ(host::ConsentRequests().size(), 1u);
    const host::ConsentRequest& request = host::ConsentRequests()[0];
    EXPECT_EQ(request.programPath, "C:\\Games\\Tarvo\\CLIENT.EXE");
    EXPECT_EQ("CLIENT.EXE " + request.parameters, line) << "the game must get the same line";
    EXPECT_EQ(request.folder, "C:\\Games\\Tarvo");
    EXPECT_EQ(request.ownerTemplate, kStartingWindow) << "a window of the Launcher owns the prompt";
    EXPECT_TRUE(request.ownerInFront) << "and it is shown in front while Windows asks";
    ASSERT_EQ(host::ShownMessageBoxes().size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(host::ShownMessageBoxes()[0].text, "launch failed");
    }
  }
}

// Windows lets a program take the foreground only while the player works
// with it; one that went on to another program meanwhile would get a
// prompt that only flashes on the taskbar, so the window that owns it
// flashes until the player comes back to it.
TEST_F(LaunchTest, TheConsentPromptsOwnerFlashesWhenWindowsRefusesItTheForeground) {
  // Given the foreground, the owner is in front and does not flash; refused it, the owner is
  // behind and flashing.
  for (bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "the foreground refused" : "the foreground given");
    TearDown();
    SetUp();
    RunBefore();
    GameInItsFolder();
    host::RequireElevation(platform::ConsentStart::started);
    host::RefuseForeground(refused);
    EXPECT_TRUE(LaunchGame("-gogame", false));
    ASSERT_EQ(host::ConsentRequests().size(), 1u);
    const host::ConsentRequest& request = host::ConsentRequests()[0];
    EXPECT_EQ(request.ownerTemplate, kStartingWindow);
    EXPECT_EQ(request.ownerInFront, !refused);
    EXPECT_EQ(request.ownerFlashing, refused) << "a window in front needs no flashing; one behind does";
  }
}

// No game program exists in the folder, so no consent request reaches the shell and message 6 is
// shown instead.
TEST_F(LaunchTest, AnElevatedGameThatCannotBeFoundIsNotHandedToTheShell) {
  RunBefore();
  host::SetProgramFilePath("C:\\Games\\Tarvo\\TARVODEM.EXE");
  host::PutCurrentFolder("C:\\Games\\Tarvo");
  host::RequireElevation(platform::ConsentStart::started);
  EXPECT_FALSE(LaunchGame("", false));
  EXPECT_TRUE(host::ConsentRequests().empty());
  ASSERT_EQ(host::ShownMessageBoxes().size(), 1u);
  EXPECT_EQ(host::ShownMessageBoxes()[0].text, "launch failed");
}

// CreateProcessA looks for a program named without a folder in the
// starting program's folder, the current folder, the system folder, the
// 16-bit system folder, the Windows folder and PATH, in that order, and
// adds ".exe" to a name without an extension.
TEST_F(LaunchTest, TheProgramIsFoundWhereTheProcessStartLooksInItsOrder) {
  // The current folder is D:\Work, the Launcher's folder comes first, and a program given with a
  // folder skips the search order entirely.
  struct Case {
    const char* what;
    std::vector<const char*> files;
    const char* program;
    const char* expected;
  };
  const Case cases[] = {
      {"the Launcher's folder before the current one",
       {"C:\\Tarvo\\CLIENT.EXE", "D:\\Work\\CLIENT.EXE"}, "CLIENT.EXE", "C:\\Tarvo\\CLIENT.EXE"},
      {"the current folder before the system's",
       {"D:\\Work\\CLIENT.EXE", "C:\\WINDOWS\\system32\\CLIENT.EXE"}, "CLIENT.EXE", "D:\\Work\\CLIENT.EXE"},
      {"the system folders in their order",
       {"C:\\WINDOWS\\CLIENT.EXE", "C:\\WINDOWS\\SYSTEM\\CLIENT.EXE"}, "CLIENT.EXE",
       "C:\\WINDOWS\\SYSTEM\\CLIENT.EXE"},
      {"PATH last", {"E:\\Tools\\CLIENT.EXE"}, "CLIENT.EXE", "E:\\Tools\\CLIENT.EXE"},
      {"\".exe\" added to a name without an extension", {"C:\\Tarvo\\CLIENT.exe"}, "CLIENT",
       "C:\\Tarvo\\CLIENT.exe"},
      {"no \".exe\" added to a name with one", {"C:\\Tarvo\\CLIENT.BIN.exe"}, "CLIENT.BIN", ""},
      {"a relative folder is taken from the current folder", {"D:\\Work\\bin\\CLIENT.EXE"},
       "bin\\CLIENT.EXE", "D:\\Work\\bin\\CLIENT.EXE"},
      {"a full path stands alone", {"F:\\Game\\CLIENT.EXE", "C:\\Tarvo\\CLIENT.EXE"},
       "F:\\Game\\CLIENT.EXE", "F:\\Game\\CLIENT.EXE"},
      {"a folder of that name is no program", {}, "CLIENT.EXE", ""},
      {"nowhere", {}, "CLIENT.EXE", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    host::SetProgramFilePath("C:\\Tarvo\\TARVODEM.EXE");
    host::PutCurrentFolder("D:\\Work");
    // The system folder, the 16-bit system folder, the Windows folder and then the PATH entry, in
    // the order they are searched: a program in C:\WINDOWS\SYSTEM is found before one in
    // C:\WINDOWS.
    host::PutSystemProgramFolders({"C:\\WINDOWS\\system32", "C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS", "E:\\Tools"});
    // A directory named CLIENT.EXE sits in the Launcher's folder in every case, and it must never
    // be returned as the program: the last two cases expect an empty result.
    host::PutDirectory("C:\\Tarvo\\CLIENT.EXE");
    for (const char* file : c.files) host::PutFile(file, "");
    EXPECT_EQ(FindProgramAsProcessStartDoes(c.program), c.expected);
  }
}

// A quoted first word keeps its spaces and loses its quotes. Everything after the single
// separating blank is kept as it is, inner and trailing blanks included, and a lone trailing blank
// leaves the parameters empty.
TEST(SplitCommandLineTest, TheProgramIsTheFirstWordAndTheRestIsKeptExactly) {
  struct Case {
    std::string line, program, parameters;
  };
  const Case cases[] = {
      {"CLIENT.EXE -rez a  +x 1 ", "CLIENT.EXE", "-rez a  +x 1 "},
      {"CLIENT.EXE", "CLIENT.EXE", ""},
      {"CLIENT.EXE ", "CLIENT.EXE", ""},
      {"\"C:\\Tarvo Demo\\CLIENT.EXE\" -x", "C:\\Tarvo Demo\\CLIENT.EXE", "-x"},
      {"\"C:\\Tarvo Demo\\CLIENT.EXE\"", "C:\\Tarvo Demo\\CLIENT.EXE", ""},
  };
  for (const Case& c : cases) {
    auto [program, parameters] = SplitCommandLine(c.line);
    EXPECT_EQ(program, c.program) << c.line;
    EXPECT_EQ(parameters, c.parameters) << c.line;
  }
}

}  // namespace
