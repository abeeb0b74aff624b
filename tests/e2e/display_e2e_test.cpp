// tests/e2e/display_e2e_test.cpp: the Display dialog of the running
// Launcher: its warning, its lists over the renderer modules in the game
// folder, and what the game then receives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"
#include "tests/support/kit_folder.h"
#include "tests/support/system_screens.h"

using namespace e2e;

namespace {


// The Launcher's message box text must match this exactly, double blanks after full stops and the
// empty line included, because the tests compare it with MessageBoxText whole.
const std::string kWarning =
    "The available display options on your system will now be enumerated.  This may take some time depending on "
    "what hardware is installed.\n\nIf nothing shows up in the display dialog, please verify that DirectX 6 is "
    "installed properly on your system.";
// Shown instead of the Display dialog whenever the renderer scan found no module; compared whole
// like kWarning.
const std::string kNoRenderers =
    "No renderers were found.  This problem is usually due to DirectX 6 not being properly installed.  Please "
    "verify that DirectX 6 is installed and re-run the installer if necessary.";

// Callers pass only the file name, such as "PLAIN.REN"; the test-renderers prefix chooses the
// module from that set for AddModule.
void AddTestModule(const GameFolder& folder, const char* module) {
  AddModule(folder, std::string("test-renderers\\") + module);
}

// Adds to Scenario the one step most tests repeat: getting from the main window to an open Display
// dialog.
class DisplayTest : public Scenario {
 protected:

  // Presses "&Display..." and, when `warned` is false, accepts the warning.
  static HWND OpenDisplay(LauncherProcess& launcher, HWND main, bool warned) {
    PressButton(main, kDisplayButton);
    // Pass true once the warning was accepted earlier in the same run or stored from an earlier
    // run; the warning box is then not waited for.
    if (!warned) {
      HWND box = launcher.WaitForWindow(kMessageCaption);
      // Returning null lets the caller's ASSERT_NE report a missing warning the same way as a
      // missing dialog.
      if (box == nullptr) return nullptr;
      PressButton(box, IDOK);
    }
    return launcher.WaitForWindow(kDisplayTitle);
  }
};

}  // namespace

// Refusing the warning twice shows it comes back each time and opens nothing; accepting it once
// stops it for the rest of the run and, through the stored number, for later runs.
TEST_F(DisplayTest, WarningComesUntilAcceptedAndIsRememberedAcrossRuns) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  {
    LauncherProcess launcher(folder);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    for (int refusal = 0; refusal < 2; ++refusal) {
      PressButton(main, kDisplayButton);
      HWND box = launcher.WaitForWindow(kMessageCaption);
      ASSERT_NE(box, nullptr) << "the warning should come, time " << refusal + 1;
      EXPECT_EQ(MessageBoxText(box), kWarning);
      PressButton(box, IDCANCEL);
      ASSERT_TRUE(WaitUntilGone(box));
      EXPECT_TRUE(launcher.NoWindowFor(kDisplayTitle, 300)) << "a refused warning opens no dialog";
    }
    HWND dialog = OpenDisplay(launcher, main, false);
    ASSERT_NE(dialog, nullptr);
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    PressButton(main, kDisplayButton);
    dialog = launcher.WaitForWindow(kDisplayTitle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(launcher.FindWindowNow(kMessageCaption), nullptr) << "an accepted warning does not come again";
    PressButton(dialog, IDCANCEL);
    ASSERT_TRUE(WaitUntilGone(dialog));
    // Accepting the warning has not yet written "Display Warned"; only after Quit at the end of
    // the scope does it hold 1.
    EXPECT_FALSE(ReadStoredNumber("Display Warned").has_value()) << "stored numbers are written at the end";
    // Button 2 is Quit; the Launcher is expected to end with 1 after Quit as after Play.
    PressButton(main, 2);  // &Quit
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  }
  EXPECT_EQ(ReadStoredNumber("Display Warned"), std::optional<DWORD>(1));

  LauncherProcess again(folder);
  HWND main = again.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  PressButton(main, kDisplayButton);
  HWND dialog = again.WaitForWindow(kDisplayTitle);
  ASSERT_NE(dialog, nullptr) << "warned in an earlier run: straight to the dialog";
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilGone(dialog));
  PressButton(main, 2);
  EXPECT_EQ(again.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(DisplayTest, ListsOpenOnTheStoredChoiceAndOkSendsTheChoiceToTheGame) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);  // the demo script preselects SOFTWARE.REN at 640 x 480 x 16
  AddTestModule(folder, "TITLED.REN");
  AddTestModule(folder, "PLAIN.REN");
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND dialog = OpenDisplay(launcher, main, false);
  ASSERT_NE(dialog, nullptr);

  // SearchOrder turns the pairs into the order the folder's directory search gives, so the test
  // holds whatever order the file system keeps. A module shown by its bare file name, as PLAIN.REN
  // is, is expected that way.
  EXPECT_EQ(ListItems(dialog, kRendererList),
            SearchOrder(folder, {{"ADAPTER.REN", "Display adapter renderer (ADAPTER.REN)"},
                                 {"SOFTWARE.REN", "Software renderer (SOFTWARE.REN)"},
                                 {"TITLED.REN", "Test renderer (TITLED.REN)"},
                                 {"PLAIN.REN", "PLAIN.REN"}}))
      << "renderers are listed in the order the directory search found them";
  EXPECT_EQ(SelectedItem(dialog, kRendererList), "Software renderer (SOFTWARE.REN)");
  EXPECT_EQ(SelectedItem(dialog, kDisplayList), "Software (Software rasteriser)");
  EXPECT_EQ(SelectedItem(dialog, kResolutionList), "640 x 480 x 16");

  PickItem(dialog, kRendererList, "Test renderer (TITLED.REN)");
  EXPECT_EQ(ListItems(dialog, kDisplayList),
            (std::vector<std::string>{"First (Card A)", "Lower (card a)", "Other (Card B)"}));
  EXPECT_EQ(SelectedItem(dialog, kDisplayList), "Other (Card B)") << "a renderer without a choice opens on its last display";
  EXPECT_EQ(SelectedItem(dialog, kResolutionList), "800 x 600 x 16") << "the hardware default";
  // The First display lists "640 x 480 x 16" twice, and the expected list keeps both entries, so
  // the dialog is expected to show every mode it is given, repeats included.
  PickItem(dialog, kDisplayList, "First (Card A)");
  EXPECT_EQ(ListItems(dialog, kResolutionList),
            (std::vector<std::string>{"640 x 480 x 16", "800 x 600 x 32", "640 x 480 x 16"}));
  PickItem(dialog, kResolutionList, "800 x 600 x 32");

  // Leaving TITLED.REN and coming back checks that the dialog remembers each renderer's display
  // and resolution while it stays open.
  PickItem(dialog, kRendererList, "PLAIN.REN");
  EXPECT_EQ(SelectedItem(dialog, kDisplayList), "Spare (Spare card two)");
  EXPECT_EQ(SelectedItem(dialog, kResolutionList), "512 x 384 x 16") << "the software default";
  PickItem(dialog, kRendererList, "Test renderer (TITLED.REN)");
  EXPECT_EQ(SelectedItem(dialog, kDisplayList), "First (Card A)") << "the earlier display comes back";
  EXPECT_EQ(SelectedItem(dialog, kResolutionList), "800 x 600 x 32") << "the earlier resolution comes back";

  PressButton(dialog, IDOK);
  ASSERT_TRUE(WaitUntilGone(dialog));
  PressButton(main, 1);  // &Play Demo
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u);
  // The label "First (Card A)" splits into ++CardDesc Card A and a quoted ++Renderer "First", and
  // "800 x 600 x 32" into width 800, height 600 and depth 32. The line keeps the two trailing
  // blanks it has without display pieces.
  EXPECT_EQ(lines[0], kSinglePlayerStart +
                          " ++RenderDll TITLED.REN ++CardDesc Card A ++Renderer \"First\" ++screenwidth 800"
                          " ++screenheight 600 ++screendepth 32  ");
}

// OK followed by a later Cancel leaves no display choice, and every opening in the run reuses the
// modules found by the first scan.
TEST_F(DisplayTest, CancelAfterOkSendsNoDisplayPiecesAndTheTreeIsNotScannedAgain) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND dialog = OpenDisplay(launcher, main, false);
  ASSERT_NE(dialog, nullptr);
  auto firstList = ListItems(dialog, kRendererList);
  PressButton(dialog, IDOK);
  ASSERT_TRUE(WaitUntilGone(dialog));

  AddTestModule(folder, "PLAIN.REN");  // too late for this run
  dialog = OpenDisplay(launcher, main, true);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ListItems(dialog, kRendererList), firstList) << "a later opening reuses the first scan";
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilGone(dialog));

  dialog = OpenDisplay(launcher, main, true);
  ASSERT_NE(dialog, nullptr);
  // LB_GETCURSEL gives the index of the selected entry; 0 is the first renderer of the scan.
  EXPECT_EQ(SendMessageW(GetDlgItem(dialog, kRendererList), LB_GETCURSEL, 0, 0), 0)
      << "after Cancel the dialog opens on the first renderer";
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilGone(dialog));

  PressButton(main, 1);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  auto lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u);
  // Only the two blanks remain, the same line the game gets when the dialog was never used.
  EXPECT_EQ(lines[0], kSinglePlayerStart + "  ") << "Cancel withdraws the display pieces";
}

// With both modules removed the scan finds none: each click gives the no-renderers message and
// never the dialog, and the warning only on the first click.
TEST_F(DisplayTest, FolderWithoutModulesGivesMessage55EveryTimeWithoutANewScan) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  folder.RemoveFile("ADAPTER.REN");
  folder.RemoveFile("SOFTWARE.REN");
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  for (int click = 0; click < 3; ++click) {
    SCOPED_TRACE(click);
    if (click == 2) AddTestModule(folder, "PLAIN.REN");  // not seen: no new scan
    PressButton(main, kDisplayButton);
    HWND box = launcher.WaitForWindow(kMessageCaption);
    ASSERT_NE(box, nullptr);
    std::string text = MessageBoxText(box);
    // Both boxes carry kMessageCaption, so the second is awaited only after the warning has gone,
    // or the same window would be read twice.
    if (click == 0) {
      EXPECT_EQ(text, kWarning);
      PressButton(box, IDOK);
      ASSERT_TRUE(WaitUntilGone(box));
      box = launcher.WaitForWindow(kMessageCaption);
      ASSERT_NE(box, nullptr);
      text = MessageBoxText(box);
    }
    EXPECT_EQ(text, kNoRenderers);
    PressButton(box, IDOK);
    ASSERT_TRUE(WaitUntilGone(box));
    EXPECT_EQ(launcher.FindWindowNow(kDisplayTitle), nullptr);
  }
  PressButton(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(DisplayTest, AdapterModuleListsEveryScreenOfTheXServerWithItsModes) {
  // What the monitor functions tell this process about the same X display.
  const std::vector<SystemScreen> screens = SystemScreens();
  ASSERT_FALSE(screens.empty()) << "no screen: is there an X display?";
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  HWND dialog = OpenDisplay(launcher, main, false);
  ASSERT_NE(dialog, nullptr);
  PickItem(dialog, kRendererList, "Display adapter renderer (ADAPTER.REN)");
  std::vector<std::string> displays = ListItems(dialog, kDisplayList);
  // Display labels need not name the screens, so screens and displays are matched only by count
  // and by their sets of modes.
  EXPECT_EQ(displays.size(), screens.size()) << "one display per screen";
  // A multiset of sets ignores the order of displays and of modes while still counting two screens
  // with the same modes as two.
  std::multiset<std::set<std::string>> expected, got;
  for (const SystemScreen& screen : screens) expected.insert(screen.modes);
  for (const auto& label : displays) {
    // rfind from position 0 succeeds only when the label starts with "Accelerated (".
    EXPECT_EQ(label.rfind("Accelerated (", 0), 0u) << label;
    PickItem(dialog, kDisplayList, label);
    std::vector<std::string> resolutions = ListItems(dialog, kResolutionList);
    std::set<std::string> modes(resolutions.begin(), resolutions.end());
    // Unlike the test module's list, the adapter module must list each mode once; the set would
    // hide a repeat, so the sizes are compared first.
    EXPECT_EQ(modes.size(), resolutions.size()) << label << " lists a mode twice";
    got.insert(modes);
  }
  EXPECT_EQ(got, expected);
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilGone(dialog));
  PressButton(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}
