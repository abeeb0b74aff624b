// tests/e2e/keyboard_only_e2e_test.cpp: a whole run of the Launcher with the
// keyboard alone, as a player without a mouse has it: keys go through the
// system's input to whatever window is in front; the test only reads what
// the windows show. No mouse message and no command reaches the Launcher
// from outside.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/e2e/driver.h"
#include "tests/e2e/keyboard.h"

using namespace e2e;

namespace {

constexpr int kPlayButton = 1;
constexpr int kDisableSoundBox = 1050;
constexpr int kMediumDetailButton = 1047;

int Selection(HWND dialog, int listId) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, listId), LB_GETCURSEL, 0, 0));
}

// The window with this title, once it is in front with the focus on `id`.
HWND WaitForWindowInFront(const LauncherProcess& launcher, const char* title, int focusedId) {
  HWND window = launcher.WaitForWindow(title);
  if (window == nullptr || !WaitForFocus(window, focusedId)) return nullptr;
  return window;
}

// The message box with this caption in front; Enter gives its default
// answer, OK.
void AcceptWarning(const LauncherProcess& launcher, const char* caption) {
  HWND box = launcher.WaitForWindow(caption);
  ASSERT_NE(box, nullptr) << "no warning \"" << caption << "\"";
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == box; }, 5000)) << "the warning is not in front";
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntilGone(box));
}

// "Software renderer (SOFTWARE.REN)" names the module SOFTWARE.REN.
std::string ModuleOf(const std::string& rendererItem) {
  std::size_t open = rendererItem.rfind('(');
  std::size_t close = rendererItem.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return "<no module>";
  return rendererItem.substr(open + 1, close - open - 1);
}

// "800 x 600 x 16" as the game's three display pieces.
std::string ScreenPieces(const std::string& resolutionItem) {
  int width = 0, height = 0, depth = 0;
  if (std::sscanf(resolutionItem.c_str(), "%d x %d x %d", &width, &height, &depth) != 3) return "<no resolution>";
  return " ++screenwidth " + std::to_string(width) + " ++screenheight " + std::to_string(height) +
         " ++screendepth " + std::to_string(depth);
}

class KeyboardOnlyTest : public Scenario {};

TEST_F(KeyboardOnlyTest, EveryChoiceAndTheStartByKeyboardAlone) {
  GameFolder folder(TestName());  // a first run: the warnings and the detail dialog come
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  SetForegroundWindow(main);  // where the player's keyboard goes
  ASSERT_TRUE(WaitForFocus(main, kPlayButton)) << "the focus starts on Play Demo";

  // Alt+D opens the Display dialog; the focus starts in the renderer list,
  // Tab goes on to the displays and the resolutions, Down picks the next
  // resolution, Enter confirms.
  PressKey('D', VK_MENU);
  AcceptWarning(launcher, kMessageCaption);
  HWND display = WaitForWindowInFront(launcher, kDisplayTitle, kRendererList);
  ASSERT_NE(display, nullptr) << "the Display dialog did not come with the focus in the renderer list";
  std::vector<std::string> renderers = ListItems(display, kRendererList);
  int renderer = Selection(display, kRendererList);
  ASSERT_GE(renderer, 0);
  PressKey(VK_TAB);
  ASSERT_TRUE(WaitForFocus(display, kDisplayList));
  PressKey(VK_TAB);
  ASSERT_TRUE(WaitForFocus(display, kResolutionList));
  std::vector<std::string> resolutions = ListItems(display, kResolutionList);
  int before = Selection(display, kResolutionList);
  ASSERT_GE(static_cast<int>(resolutions.size()), 2) << "no other resolution to pick";
  bool last = before + 1 >= static_cast<int>(resolutions.size());
  int wanted = last ? before - 1 : before + 1;
  PressKey(last ? VK_UP : VK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return Selection(display, kResolutionList) == wanted; }, 5000))
      << "the arrow key did not move the resolution from " << before;
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntilGone(display));

  // Alt+A opens the Advanced options; Space ticks the focused first switch,
  // Alt+P goes to the extra parameters, Enter confirms.
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }, 5000));
  PressKey('A', VK_MENU);
  AcceptWarning(launcher, kWarningCaption);
  HWND advanced = WaitForWindowInFront(launcher, kAdvancedTitle, kDisableSoundBox);
  ASSERT_NE(advanced, nullptr) << "the Advanced options did not come with the focus on \"Disable sound\"";
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitFor(
      [&] { return SendMessageA(GetDlgItem(advanced, kDisableSoundBox), BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000))
      << "Space did not tick the switch";
  PressKey('P', VK_MENU);
  ASSERT_TRUE(WaitForFocus(advanced, kExtraParamsEdit)) << "Alt+P did not reach the extra parameters";
  const std::string extra = "+windowed 1";
  TypeText(extra);
  ASSERT_TRUE(WaitFor([&] { return ControlText(advanced, kExtraParamsEdit) == extra; }, 5000))
      << "typed: \"" << ControlText(advanced, kExtraParamsEdit) << "\"";
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntilGone(advanced));

  // Back in the main window on "Advanced...": Shift+Tab back to "Play
  // Demo", Enter plays; in the detail dialog Enter picks medium.
  ASSERT_TRUE(WaitForFocus(main, kAdvancedButton)) << "the focus did not come back to Advanced...";
  for (int i = 0; i < 3; ++i) PressKey(VK_TAB, VK_SHIFT);
  ASSERT_TRUE(WaitForFocus(main, kPlayButton)) << "Shift+Tab did not reach Play Demo";
  PressKey(VK_RETURN);
  ASSERT_NE(WaitForWindowInFront(launcher, kDetailTitle, kMediumDetailButton), nullptr);
  PressKey(VK_RETURN);

  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  std::vector<std::string> lines = folder.WaitForClientLines(1);
  ASSERT_EQ(lines.size(), 1u) << "the game did not start once";
  const std::string& line = lines[0];
  SCOPED_TRACE(line);
  EXPECT_EQ(line.rfind(kSinglePlayerStart, 0), 0u) << "not a single-player start";
  const std::string pieces[] = {
      " ++RenderDll " + ModuleOf(renderers[static_cast<std::size_t>(renderer)]) + " ",
      ScreenPieces(resolutions[static_cast<std::size_t>(wanted)]),
      " +DisableSound 1",
      " ++globaldetail 1 ++Sound16Bit 1",
  };
  for (const std::string& piece : pieces) EXPECT_NE(line.find(piece), std::string::npos) << "no \"" << piece << "\"";
  EXPECT_TRUE(line.size() > extra.size() && line.compare(line.size() - extra.size() - 1, std::string::npos,
                                                         " " + extra) == 0)
      << "the extra parameters do not end the line";
}

}  // namespace
