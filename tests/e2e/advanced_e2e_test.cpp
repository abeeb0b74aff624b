// tests/e2e/advanced_e2e_test.cpp: the Advanced options, the extra
// parameters and the two information dialogs, driven from outside the
// Launcher under Wine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/driver.h"
#include "tests/e2e/keyboard.h"

using namespace e2e;

namespace {

constexpr const char* kHelpTitle = "Advanced Options - Help";
constexpr const char* kCardsTitle = "Advanced Options - 3D Cards";
// Control ids in the Advanced dialog and in its two information dialogs, as the tests address
// them.
constexpr int kAlwaysBox = 1043;
constexpr int kRestoreBox = 1054;
constexpr int kHelpButton = 1069;
constexpr int kCardsButton = 1066;
constexpr int kInfoBox = 1070;
constexpr int kInfoList = 1072;


// Compared whole with the warning box's text, so any change in wording or spacing fails the first
// test.
const std::string kWarningText =
    "WARNING!  Tinkering with the advanced options can cause the game to run worse (or not at all) depending on "
    "your system configuration.  Please click on the \"Help\" button for information on each advanced option "
    "before using them.";

// The fifteen check boxes, in the order the stored values are read.
const int kSwitchBoxes[] = {1050, 1051, 1055, 1056, 1059, 1057, 1061, 1063, 1065,
                            1052, 1058, 1060, 1062, 1064, 1054};

bool Checked(HWND dialog, int id) {
  // An indeterminate box does not count as checked, since only BST_CHECKED passes.
  return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}
void SetChecked(HWND dialog, int id, bool on) {
  SendMessageA(GetDlgItem(dialog, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}
void SetText(HWND dialog, int id, const std::string& text) {
  // WM_SETTEXT is not bound by the edit's typing limit, so texts longer than the field accepts
  // from the keyboard still reach OK.
  SendMessageA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Across processes a list's text is read in UTF-16; the labels are ASCII.
std::vector<std::string> ListLabels(HWND dialog) {
  HWND list = GetDlgItem(dialog, kInfoList);
  std::vector<std::string> labels;
  LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t label[256] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(label));
    std::string narrow;
    // Each UTF-16 unit is narrowed by a plain cast, which gives the right text only for ASCII
    // labels.
    for (const wchar_t* c = label; *c; ++c) narrow += static_cast<char>(*c);
    labels.push_back(narrow);
  }
  return labels;
}
int Selected(HWND dialog) {
  // LB_ERR (-1) comes back when nothing is selected.
  return static_cast<int>(SendMessageA(GetDlgItem(dialog, kInfoList), LB_GETCURSEL, 0, 0));
}
// As a click in the list does: select, then report the change.
void Pick(HWND dialog, int position) { SelectListItem(dialog, kInfoList, position); }
std::string Shown(HWND dialog) { return ControlText(dialog, kInfoBox); }

class AdvancedTest : public Scenario {
 protected:

  // Presses "&Advanced..." with the warning accepted before and returns the
  // dialog.
  static HWND OpenAdvanced(const LauncherProcess& launcher, HWND main) {
    // Only valid once AdvWarning is stored; otherwise the warning box comes before the dialog.
    PressButton(main, kAdvancedButton);
    return launcher.WaitForWindow(kAdvancedTitle);
  }
  // Presses a button that ends `dialog` and waits until it is gone, so that
  // the next press reaches the window below.
  static void Close(HWND dialog, int button) {
    PressButton(dialog, button);
    EXPECT_TRUE(WaitUntilGone(dialog)) << "the dialog did not close";
  }
  // Starts the game from the main window and returns the one line it got.
  static std::string PlayAndReadLine(LauncherProcess& launcher, const GameFolder& folder, HWND main) {
    // Button id 1 starts the game; the Launcher is expected to end with exit code 1 once the game
    // has its line.
    PressButton(main, 1);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    auto lines = folder.WaitForClientLines(1);
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string{} : lines[0];
  }
  // A whole run with -GOGAME: what the next start sends without any dialog.
  static std::string GoGameLine(const std::string& name) {
    GameFolder folder(name);
    MarkAsRunBefore(folder);
    // With -GOGAME no dialog is shown, so only stored settings shape the line the game gets.
    LauncherProcess launcher(folder, "-GOGAME");
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    auto lines = folder.WaitForClientLines(1);
    return lines.empty() ? std::string{} : lines[0];
  }
};

TEST_F(AdvancedTest, WarningComesUntilTheDialogWasOpenedOnceAfterAcceptingIt) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);

  // Declined: no dialog, nothing written.
  PressButton(main, kAdvancedButton);
  HWND box = launcher.WaitForWindow(kWarningCaption);
  ASSERT_NE(box, nullptr) << "the first press should warn";
  EXPECT_EQ(MessageBoxText(box), kWarningText);
  Close(box, IDCANCEL);
  EXPECT_TRUE(launcher.NoWindowFor(kAdvancedTitle, 500)) << "declining must not open the dialog";
  // Declining leaves the store untouched, so the next press warns again.
  EXPECT_EQ(ReadStoredNumber("AdvWarning"), std::nullopt);

  // Accepted, then the dialog cancelled: written all the same.
  PressButton(main, kAdvancedButton);
  box = launcher.WaitForWindow(kWarningCaption);
  ASSERT_NE(box, nullptr) << "declining should leave the warning in place";
  Close(box, IDOK);
  HWND advanced = launcher.WaitForWindow(kAdvancedTitle);
  ASSERT_NE(advanced, nullptr);
  // The Advanced dialog is owned by the main window.
  EXPECT_EQ(GetWindow(advanced, GW_OWNER), main);
  // Accepting alone does not store the flag; it is written only when the dialog ends, even through
  // Cancel.
  EXPECT_EQ(ReadStoredNumber("AdvWarning"), std::nullopt) << "written once the dialog has ended";
  Close(advanced, IDCANCEL);
  EXPECT_EQ(ReadStoredNumber("AdvWarning"), std::optional<DWORD>(1));

  // From now on, no warning.
  advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(launcher.FindWindowNow(kWarningCaption), nullptr);
  Close(advanced, IDCANCEL);
  // Button id 2 closes the main window; the Launcher still ends with exit code 1.
  Close(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(AdvancedTest, BoxesOpenOnTheStoredSwitchesAndOkReachesTheLaunchAndTheStore) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  // Any nonzero number counts as set: the stored 7 checks the fog box and comes back as 1 once OK
  // has been used.
  WriteStoredNumber("Disable Fog", 7);
  WriteStoredNumber("Disable Sound", 1);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);
  // Only the fog box (1057) and the sound box (1050) start checked, from the two stored numbers.
  for (int id : kSwitchBoxes) EXPECT_EQ(Checked(advanced, id), id == 1057 || id == 1050) << id;

  SetChecked(advanced, 1050, false);  // sound back on
  for (int id : {1051, 1058, 1060}) SetChecked(advanced, id, true);  // music off, triple buffering, poly gap fixing
  Close(advanced, IDOK);
  // OK keeps the switches in memory only; the store is written as the Launcher ends.
  EXPECT_EQ(ReadStoredNumber("Disable Music"), std::nullopt) << "the switches are written when the Launcher ends";

  // Only switched-on options appear, in the order shown; sound, turned back on, is absent, and the
  // list has two spaces on each side.
  EXPECT_EQ(PlayAndReadLine(launcher, folder, main),
            kSinglePlayerStart + "  +DisableMusic 1 +DisableFog 1 +EnableTripBuf 1 +EnableTjuncs 1  ");
  const struct {
    const char* name;
    DWORD value;
  } stored[] = {{"Disable Fog", 1}, {"Disable Sound", 0}, {"Disable Music", 1},
                {"Enable TripBuf", 1}, {"Enable Tjuncs", 1}, {"Enable OptSurf", 0}};
  for (const auto& s : stored) EXPECT_EQ(ReadStoredNumber(s.name), std::optional<DWORD>(s.value)) << s.name;
}

TEST_F(AdvancedTest, CancelChangesNothing) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  WriteStoredNumber("Disable Fog", 7);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);
  // Every box but fog is turned on, and fog, checked by the stored 7, is cleared.
  for (int id : kSwitchBoxes) SetChecked(advanced, id, id != 1057);
  SetText(advanced, kExtraParamsEdit, "+typed 1");
  SetChecked(advanced, kAlwaysBox, true);
  Close(advanced, IDCANCEL);

  // After Cancel the line carries only the stored fog switch; nothing flipped, typed or set to be
  // kept reaches it.
  EXPECT_EQ(PlayAndReadLine(launcher, folder, main), kSinglePlayerStart + "  +DisableFog 1  ");
  // Cancel leaves the stored 7 as it was rather than turning it into 1.
  EXPECT_EQ(ReadStoredNumber("Disable Fog"), std::optional<DWORD>(7)) << "written back as it stood";
  // Cancel writes neither the keep-text switch nor the typed text.
  EXPECT_EQ(ReadStoredNumber("Save Commands"), std::nullopt);
  EXPECT_EQ(ReadStoredText("Commands"), std::nullopt);
}

TEST_F(AdvancedTest, RestoreDefaultsAsksForTheDetailLevelBeforeEveryLaunchOfThisRunOnly) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  {
    LauncherProcess launcher(folder);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    HWND advanced = OpenAdvanced(launcher, main);
    ASSERT_NE(advanced, nullptr);
    SetChecked(advanced, kRestoreBox, true);
    Close(advanced, IDOK);

    // First launch: detail dialog, then the line shown with Shift (held
    // for the click that leads to the launch) and cancelled, so the run
    // goes on.
    PressButton(main, 1);
    HWND detail = launcher.WaitForWindow(kDetailTitle);
    ASSERT_NE(detail, nullptr) << "restore defaults should ask for the detail level";
    {
      // Shift must be up again before the second launch goes ahead, so it is held only in this
      // block.
      ShiftHeld shift;
      PressButton(detail, 1048);
      HWND box = launcher.WaitForWindow(kCommandLineCaption);
      ASSERT_NE(box, nullptr);
      // Button 1048 gives ++globaldetail 2 and 1047 gives 1 below; restoring defaults adds -config
      // defaults.cfg and ++Sound16Bit 1 to both.
      EXPECT_EQ(MessageBoxText(box), kSinglePlayerStart + "  -config defaults.cfg ++globaldetail 2 ++Sound16Bit 1  ");
      Close(box, IDCANCEL);
    }
    // Cancelling the command-line box returns to the main window instead of ending the run.
    main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    // Second launch of the same run: asked again.
    PressButton(main, 1);
    detail = launcher.WaitForWindow(kDetailTitle);
    ASSERT_NE(detail, nullptr) << "asked again before the next launch";
    PressButton(detail, 1047);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    auto lines = folder.WaitForClientLines(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], kSinglePlayerStart + "  -config defaults.cfg ++globaldetail 1 ++Sound16Bit 1  ");
  }
  // The next start begins with the box clear.
  LauncherProcess next(folder);
  HWND main = next.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(next, main);
  ASSERT_NE(advanced, nullptr);
  // The restore box is not stored, so a new run starts with it clear.
  EXPECT_FALSE(Checked(advanced, kRestoreBox));
  Close(advanced, IDCANCEL);
  Close(main, 2);
  EXPECT_EQ(next.WaitForExit(), std::optional<DWORD>(1));
}

// Types `text` in the Command-Line group with the box set or clear, OK,
// and plays; returns the line.
// With `reopen`, the dialog is opened once more and cancelled before the
// play: its reload must give back the text OK took.
std::string TypeAndPlay(const GameFolder& folder, const std::string& text, bool always, bool reopen = false) {
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  EXPECT_NE(main, nullptr);
  PressButton(main, kAdvancedButton);
  HWND advanced = launcher.WaitForWindow(kAdvancedTitle);
  EXPECT_NE(advanced, nullptr);
  // EXPECT is used instead of ASSERT because ASSERT cannot return from a function with a value; a
  // missing dialog gives an empty line.
  if (!advanced) return {};
  SetText(advanced, kExtraParamsEdit, text);
  SetChecked(advanced, kAlwaysBox, always);
  PressButton(advanced, IDOK);
  EXPECT_TRUE(WaitUntilGone(advanced));
  if (reopen) {
    PressButton(main, kAdvancedButton);
    advanced = launcher.WaitForWindow(kAdvancedTitle);
    EXPECT_NE(advanced, nullptr);
    if (!advanced) return {};
    // Cancel here must not undo the text OK took; the dialog reloads it as it opens.
    PressButton(advanced, IDCANCEL);
    EXPECT_TRUE(WaitUntilGone(advanced));
  }
  PressButton(main, 1);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  return lines.empty() ? std::string{} : lines[0];
}

TEST_F(AdvancedTest, ExtraParametersWithoutTheBoxLastForThisRunOnly) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  // With the box clear the text still reaches this launch, after two spaces and with none after
  // it.
  EXPECT_EQ(TypeAndPlay(folder, "+DisableFog 1", false), kSinglePlayerStart + "  +DisableFog 1");
  // Save Commands is stored as 0 and no Commands text is written.
  EXPECT_EQ(ReadStoredNumber("Save Commands"), std::optional<DWORD>(0));
  EXPECT_EQ(ReadStoredText("Commands"), std::nullopt);

  // A new folder under the same store shows that nothing typed carries over to the next start.
  EXPECT_EQ(GoGameLine(TestName() + "Next"), kSinglePlayerStart + " -GOGAME ") << "the next start has no text";
  GameFolder again(TestName() + "Dialog");
  MarkAsRunBefore(again);
  LauncherProcess launcher(again);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);
  EXPECT_EQ(ControlText(advanced, kExtraParamsEdit), "");
  EXPECT_FALSE(Checked(advanced, kAlwaysBox));
  Close(advanced, IDCANCEL);
  Close(main, 2);
}

TEST_F(AdvancedTest, ExtraParametersWithTheBoxComeBackUntilItIsCleared) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  EXPECT_EQ(TypeAndPlay(folder, "+DisableFog 1", true), kSinglePlayerStart + "  +DisableFog 1");
  EXPECT_EQ(ReadStoredNumber("Save Commands"), std::optional<DWORD>(1));
  auto commands = ReadStoredValue("Commands");
  ASSERT_TRUE(commands.has_value()) << "written at OK";
  EXPECT_EQ(commands->type, static_cast<DWORD>(REG_SZ));
  // 14 bytes: the 13 characters of the text and its terminating zero.
  EXPECT_EQ(std::string(commands->data.begin(), commands->data.end()), std::string("+DisableFog 1", 14))
      << "stored with its terminator";
  // The next start sends the kept text after -GOGAME and one space.
  EXPECT_EQ(GoGameLine(TestName() + "Next"), kSinglePlayerStart + " -GOGAME +DisableFog 1");

  // Cleared later: the old text stays stored but is not read.
  GameFolder again(TestName() + "Clear");
  MarkAsRunBefore(again);
  {
    LauncherProcess launcher(again);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    HWND advanced = OpenAdvanced(launcher, main);
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(ControlText(advanced, kExtraParamsEdit), "+DisableFog 1");
    EXPECT_TRUE(Checked(advanced, kAlwaysBox));
    SetChecked(advanced, kAlwaysBox, false);
    Close(advanced, IDOK);
    Close(main, 2);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  }
  EXPECT_EQ(ReadStoredNumber("Save Commands"), std::optional<DWORD>(0));
  // Clearing the box stores 0 for Save Commands but leaves the old text where it was.
  EXPECT_EQ(ReadStoredText("Commands"), std::optional<std::string>("+DisableFog 1"));
  EXPECT_EQ(GoGameLine(TestName() + "After"), kSinglePlayerStart + " -GOGAME ");
}

TEST_F(AdvancedTest, SavedTextsComeBackAfterReopeningAndAtTheNextStart) {
  const struct {
    std::size_t typed;
    std::size_t taken;  // characters OK takes, sent in this run and the next
  } cases[] = {{253, 253}, {254, 254}, {300, 254}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts from an empty Launcher key, so one case's kept text cannot show in the
    // next.
    ResetLauncherKey();
    WriteStoredNumber("AdvWarning", 1);
    GameFolder folder(TestName());
    MarkAsRunBefore(folder);
    const std::string taken(c.taken, 'k');
    EXPECT_EQ(TypeAndPlay(folder, std::string(c.typed, 'k'), true, true), kSinglePlayerStart + "  " + taken)
        << "reopening the dialog in this run keeps what OK took";
    EXPECT_EQ(GoGameLine(TestName() + "Next"), kSinglePlayerStart + " -GOGAME " + taken);
  }
}

TEST_F(AdvancedTest, TheFieldRefusesTypingPastWhatOkKeepsAndTheGameGetsWhatWasShown) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);
  HWND field = GetDlgItem(advanced, kExtraParamsEdit);
  BringToFront(advanced);
  // WM_NEXTDLGCTL with TRUE in lParam takes the control's handle in wParam and moves the keyboard
  // focus to the field.
  PostMessageA(advanced, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == advanced && FocusedControl(advanced) == field; }, 10000))
      << "the field did not get the keyboard";

  PressKey('K', 0, 300);
  // Shift+Home, typed after the letters, selects back to the start: once the
  // selection is there, every letter before it has been handled.
  PressKey(VK_HOME, VK_SHIFT);
  // Start 1 and end 0 can never pass the wait, so a reading taken before the selection arrives is
  // never mistaken for it.
  DWORD start = 1, end = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return start == 0 && end > 0;
      },
      15000))
      << "the keys did not arrive";
  const std::string shown(254, 'k');
  EXPECT_EQ(ControlText(advanced, kExtraParamsEdit), shown);
  // The selection ends at 254, so the field stopped taking letters there.
  EXPECT_EQ(end, 254u);

  Close(advanced, IDOK);
  PressButton(main, 1);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u);
  // The game gets exactly the 254 characters the field showed.
  EXPECT_EQ(lines[0], kSinglePlayerStart + "  " + shown);
}

TEST_F(AdvancedTest, AStoredTextLongerThanTheDialogStoresIsNotLoaded) {
  WriteStoredNumber("Save Commands", 1);
  // 255 characters, one more than OK keeps, is ignored entirely rather than cut.
  WriteStoredText("Commands", std::string(255, 'k'));
  EXPECT_EQ(GoGameLine(TestName()), kSinglePlayerStart + " -GOGAME ");
}

TEST_F(AdvancedTest, InformationDialogsListTheirEntriesAndRememberTheClosedPosition) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  WriteStoredNumber("AdvWarning", 1);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND advanced = OpenAdvanced(launcher, main);
  ASSERT_NE(advanced, nullptr);

  // Option help: adding order, first opening on "Disable sound".
  PressButton(advanced, kHelpButton);
  HWND help = launcher.WaitForWindow(kHelpTitle);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(GetWindow(help, GW_OWNER), advanced);
  const std::vector<std::string> helpLabels = {
      "Disable sound", "Disable music", "Disable movies ", "Disable light mapping", "Disable fog",
      "Disable line systems", "Disable model full brights", "Disable DirectX6 commands", "Disable joysticks",
      "Enable optimized surface", "Enable poly gap fixing", "Enable triple buffering", "Enable mipmap sharpening",
      "Enable software pixel doubling", "Restore factory defaults", "Command-line"};
  EXPECT_EQ(ListLabels(help), helpLabels);
  // Without a stored position the help list opens on entry 0.
  EXPECT_EQ(Selected(help), 0);
  EXPECT_EQ(Shown(help), "This will disable all sound fx in Tarvo.");
  Pick(help, 4);
  // rfind at position 0 checks only that the text starts with the given words.
  EXPECT_EQ(Shown(help).rfind("Disables all atmospheric", 0), 0u) << Shown(help);
  Close(help, IDOK);
  // OK stores the picked position.
  EXPECT_EQ(ReadStoredNumber("AdvOptSel"), std::optional<DWORD>(4));

  // 3D cards: sorted, first opening on "3DFX Banshee".
  PressButton(advanced, kCardsButton);
  HWND cards = launcher.WaitForWindow(kCardsTitle);
  ASSERT_NE(cards, nullptr);
  const std::vector<std::string> cardLabels = {
      "3DFX Banshee", "3DFX Voodoo1", "3DFX Voodoo2", "3DLabs Permedia2", "ATI Rage Pro",
      "Intel i740", "Matrox G200", "Matrox M3D", "Matrox MGA", "nVidia Riva 128",
      "nVidia Riva TNT", "Rendition V1000", "Rendition V2x00", "S3 Savage", "S3 Virge"};
  EXPECT_EQ(ListLabels(cards), cardLabels);
  EXPECT_EQ(Selected(cards), 0);
  // A card's note starts with its name, a blank line and its maker.
  EXPECT_EQ(Shown(cards).rfind("3DFX Banshee\r\n\r\n3DFX Interactive", 0), 0u) << Shown(cards);
  Pick(cards, 7);
  const std::string note = Shown(cards);
  EXPECT_EQ(note.rfind("Matrox M3D\r\n\r\nMatrox", 0), 0u) << note;
  EXPECT_NE(note.find("\r\n\r\nRecommended Display Settings:\r\n"), std::string::npos) << note;
  // Every line feed must follow a carriage return, since an edit control breaks lines only at CR
  // LF.
  for (std::size_t i = 0; i < note.size(); ++i) {
    if (note[i] == '\n') {
      ASSERT_TRUE(i > 0 && note[i - 1] == '\r') << "bare line feed at " << i;
    }
  }
  Close(cards, IDOK);
  EXPECT_EQ(ReadStoredNumber("3DCardSel"), std::optional<DWORD>(7));

  // Picked and left with Escape: nothing stored, the next opening restores.
  PressButton(advanced, kCardsButton);
  cards = launcher.WaitForWindow(kCardsTitle);
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(Selected(cards), 7);
  Pick(cards, 2);
  Close(cards, IDCANCEL);
  // Leaving with Escape keeps the 7 stored earlier, and the picked 2 is forgotten.
  EXPECT_EQ(ReadStoredNumber("3DCardSel"), std::optional<DWORD>(7));
  PressButton(advanced, kHelpButton);
  help = launcher.WaitForWindow(kHelpTitle);
  ASSERT_NE(help, nullptr);
  // The help dialog reopens on the position its OK stored.
  EXPECT_EQ(Selected(help), 4);
  Close(help, IDOK);

  // The information dialogs end without closing the dialog that owns them.
  EXPECT_NE(launcher.FindWindowNow(kAdvancedTitle), nullptr) << "the Advanced dialog stays open";
  Close(advanced, IDCANCEL);
  Close(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}

}  // namespace
