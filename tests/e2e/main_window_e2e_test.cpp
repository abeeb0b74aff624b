// tests/e2e/main_window_e2e_test.cpp: the main window under Wine: its link
// labels with their pointers and pages, its ways of ending, and a second
// showing in one run.
#include <gtest/gtest.h>

#include "resources/links.h"
#include "tests/e2e/driver.h"

using namespace e2e;

namespace {


class MainWindowTest : public Scenario {};

TEST_F(MainWindowTest, LinkPointersFollowTheMouseAndReleasingOverALabelOpensItsPage) {
  BrowserStandIn browser;
  if (!browser.Problem().empty()) GTEST_SKIP() << "the links would open real pages: " << browser.Problem();
  auto WaitForOpened = [&browser](const std::vector<std::string>& expected) {
    return WaitFor([&] { return browser.Opened() == expected; }, 15000);
  };
  GameFolder folder(TestName());
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  BringToFront(main);  // under the pointer, nothing else may cover it
  POINT maker = ControlCentre(main, kMakerLabel);
  POINT game = ControlCentre(main, kGameLabel);

  // Another process's cursors can only be told apart by their handles: the
  // arrow off the links, a hand over them, a pressing hand while the left
  // button is down, and the same hand again after the release.
  // The window sets its arrow at every move off the links; wait until the
  // pointer stays the same across moves, so that the arrow seen is the
  // window's and not the one shown before it saw the pointer.
  HCURSOR arrow = nullptr;
  ASSERT_TRUE(WaitFor(
      [&] {
        MovePointer(main, 10, 10);
        Sleep(200);
        HCURSOR first = CurrentCursor();
        MovePointer(main, 14, 12);
        Sleep(200);
        arrow = CurrentCursor();
        return arrow != nullptr && arrow == first;
      },
      10000));
  MovePointer(main, maker.x, maker.y);
  HCURSOR hand = nullptr;
  EXPECT_TRUE(WaitFor([&] { return (hand = CurrentCursor()) != arrow; }, 5000)) << "no hand over the maker's link";
  PressLeftButton();
  HCURSOR pressed = nullptr;
  EXPECT_TRUE(WaitFor([&] { return (pressed = CurrentCursor()) != hand; }, 5000)) << "no pressing hand";
  EXPECT_NE(pressed, arrow);
  ReleaseLeftButton();
  EXPECT_TRUE(WaitFor([&] { return CurrentCursor() == hand; }, 5000)) << "no hand after the release";
  EXPECT_TRUE(WaitForOpened({TARVO_MAKER_HOME_PAGE})) << "the maker's page was not opened";

  MovePointer(main, 10, 10);
  EXPECT_TRUE(WaitFor([&] { return CurrentCursor() == arrow; }, 5000)) << "no arrow off the links";

  // Pressed outside, released over the game's label: the game's page opens.
  // Each step is given a moment, as a hand would, so that Wine sees the
  // press, the move and the release as three events.
  PressLeftButton();
  Sleep(200);
  MovePointer(main, game.x, game.y);
  Sleep(200);
  ReleaseLeftButton();
  EXPECT_TRUE(WaitForOpened({TARVO_MAKER_HOME_PAGE, TARVO_GAME_HOME_PAGE}));
  EXPECT_EQ(CurrentCursor(), hand) << "the game's link shows the same hand";

  PressButton(main, 5);  // More &Games...
  EXPECT_TRUE(WaitForOpened({TARVO_MAKER_HOME_PAGE, TARVO_GAME_HOME_PAGE, TARVO_MAKER_HOME_PAGE}));
  EXPECT_TRUE(launcher.NoWindowFor(kMessageCaption, 500)) << "opening a page reported a failure";

  PressButton(main, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}

TEST_F(MainWindowTest, EscapeTheCloseBoxAndQuitEndTheWindowWithoutPlaying) {
  struct Case {
    const char* what;
    void (*end)(HWND);
  };
  const Case cases[] = {
      {"Escape", [](HWND main) { PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 0); }},
      {"close box", [](HWND main) { PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Quit", [](HWND main) { PressButton(main, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetLauncherKey();
    GameFolder folder(TestName());
    LauncherProcess launcher(folder);
    HWND main = launcher.WaitForWindow(kMainWindowTitle);
    ASSERT_NE(main, nullptr);
    if (std::string(c.what) == "Escape") BringToFront(main);
    c.end(main);
    EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
    EXPECT_TRUE(folder.ClientLines().empty()) << "ending the window must not start the game";
    EXPECT_EQ(ReadStoredNumber("Num Launcher Runs"), std::optional<DWORD>(1));
  }
}

TEST_F(MainWindowTest, TheWindowComesBackWithItsPictureAfterAFailedLaunch) {
  GameFolder folder(TestName());
  MarkAsRunBefore(folder);
  folder.RemoveFile("CLIENT.EXE");
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  PressButton(main, 1);
  HWND box = launcher.WaitForWindow(kMessageCaption);
  ASSERT_NE(box, nullptr);
  PressButton(box, IDOK);
  HWND again = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(again, nullptr) << "the main window should come back";
  BringToFront(again);  // the screen's pixels are read  // The second showing draws its picture again: the frame's middle is not
  // the dialog's plain face.
  POINT centre = ControlCentre(again, 1003);
  bool drawn = WaitFor(
      [&] {
        HDC context = GetDC(again);
        COLORREF colour = GetPixel(context, centre.x, centre.y);
        ReleaseDC(again, context);
        return colour != GetSysColor(COLOR_BTNFACE);
      },
      5000);
  EXPECT_TRUE(drawn) << "no picture in the second showing";
  PressButton(again, 2);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
}

}  // namespace
