// tests/e2e/link_keyboard_e2e_test.cpp: the main window's two web links by
// keyboard alone: Tab reaches them after the six buttons, a focused link
// frames its text (and hides the frame while the dialog hides focus cues),
// and Enter or Space opens its page without playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "resources/links.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/keyboard.h"

using namespace e2e;

namespace {


// Tab, then the control that took the focus (0 when none did in time).
int TabOnce(HWND main) {
  int before = FocusedId(main);
  PressKey(VK_TAB);
  int after = 0;
  WaitFor([&] { return (after = FocusedId(main)) != before; }, 5000);
  return after == before ? 0 : after;
}

// What a label shows on the screen, pixel by pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool operator==(const Picture& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
  bool operator!=(const Picture& other) const { return !(*this == other); }
};

Picture LabelPicture(HWND main, int id) {
  Picture picture;
  RECT rect{};
  GetWindowRect(GetDlgItem(main, id), &rect);
  POINT corner{rect.left, rect.top};
  ScreenToClient(main, &corner);
  picture.width = rect.right - rect.left;
  picture.height = rect.bottom - rect.top;
  HDC window = GetDC(main);
  HDC memory = CreateCompatibleDC(window);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, window, corner.x, corner.y, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.pixels.assign(first, first + picture.width * picture.height);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(main, window);
  return picture;
}

// Waits until the label shows `wanted` (or, with `differ`, anything but it).
Picture WaitForLabel(HWND main, int id, const Picture& reference, bool differ) {
  Picture now;
  WaitFor([&] { return ((now = LabelPicture(main, id)) != reference) == differ; }, 5000);
  return now;
}

// Empty when the pixels that differ between the focused and the plain label
// form the outline of one rectangle inside the label and nothing else; a
// description of what is wrong otherwise.
std::string FrameProblem(const Picture& focused, const Picture& plain) {
  if (focused.width != plain.width || focused.height != plain.height || focused.pixels.empty())
    return "the two pictures cannot be compared";
  int left = focused.width, top = focused.height, right = -1, bottom = -1;
  auto differs = [&](int x, int y) {
    std::size_t at = static_cast<std::size_t>(y * focused.width + x);
    return focused.pixels[at] != plain.pixels[at];
  };
  for (int y = 0; y < focused.height; ++y)
    for (int x = 0; x < focused.width; ++x)
      if (differs(x, y)) {
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x), bottom = std::max(bottom, y);
      }
  std::ostringstream problem;
  if (right < 0) return "nothing differs";
  if (right - left < 10 || bottom - top < 4)
    problem << "the changed area " << left << "," << top << " - " << right << "," << bottom << " frames no text; ";
  int inside = 0, onLeft = 0, onRight = 0, onTop = 0, onBottom = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      if (!differs(x, y)) continue;
      bool edge = x == left || x == right || y == top || y == bottom;
      inside += !edge;
      onLeft += x == left, onRight += x == right, onTop += y == top, onBottom += y == bottom;
    }
  if (inside > 0) problem << inside << " pixels inside the frame changed; ";
  if (!onLeft || !onRight || !onTop || !onBottom) problem << "a side of the frame is missing; ";
  return problem.str();
}

class LinkKeyboardTest : public Scenario {};

TEST_F(LinkKeyboardTest, TabReachesTheLinksAfterTheButtonsAndEnterOrSpaceOpensThem) {
  BrowserStandIn browser;
  if (!browser.Problem().empty()) GTEST_SKIP() << "the links would open real pages: " << browser.Problem();
  auto opened = [&browser] { return browser.Opened(); };
  GameFolder folder(TestName());
  LauncherProcess launcher(folder);
  HWND main = launcher.WaitForWindow(kMainWindowTitle);
  ASSERT_NE(main, nullptr);
  BringToFront(main);
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }, 5000));
  ASSERT_TRUE(WaitFor([&] { return FocusedId(main) == 1; }, 5000)) << "the focus starts on Play Demo";

  std::vector<int> order;
  for (int i = 0; i < 5; ++i) order.push_back(TabOnce(main));
  // Neither label has the focus now: how they look without it.
  Picture makerPlain = LabelPicture(main, kMakerLabel);
  Picture gamePlain = LabelPicture(main, kGameLabel);

  order.push_back(TabOnce(main));
  ASSERT_EQ(order.back(), kMakerLabel) << "after the six buttons comes the maker's link";
  Picture makerFocused = WaitForLabel(main, kMakerLabel, makerPlain, true);
  EXPECT_EQ(FrameProblem(makerFocused, makerPlain), "");
  EXPECT_EQ(LabelPicture(main, kGameLabel), gamePlain) << "the other link shows no focus";

  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return opened() == std::vector<std::string>{TARVO_MAKER_HOME_PAGE}; }, 15000))
      << "Enter on the maker's link opens its page";
  PressKey(VK_SPACE);
  EXPECT_TRUE(WaitFor(
      [&] { return opened() == std::vector<std::string>{TARVO_MAKER_HOME_PAGE, TARVO_MAKER_HOME_PAGE}; }, 15000))
      << "Space opens it too";

  order.push_back(TabOnce(main));
  ASSERT_EQ(order.back(), kGameLabel);
  Picture gameFocused = WaitForLabel(main, kGameLabel, gamePlain, true);
  EXPECT_EQ(FrameProblem(gameFocused, gamePlain), "");
  EXPECT_EQ(WaitForLabel(main, kMakerLabel, makerPlain, false), makerPlain) << "the frame leaves with the focus";

  PressKey(VK_SPACE);
  PressKey(VK_RETURN);
  const std::vector<std::string> allFour = {TARVO_MAKER_HOME_PAGE, TARVO_MAKER_HOME_PAGE, TARVO_GAME_HOME_PAGE,
                                            TARVO_GAME_HOME_PAGE};
  EXPECT_TRUE(WaitFor([&] { return opened() == allFour; }, 15000)) << "Space and Enter on the game's link";
  EXPECT_TRUE(launcher.NoWindowFor(kMessageCaption, 500)) << "opening a page reported a failure";
  EXPECT_TRUE(launcher.Running()) << "Enter on a link must not play";
  EXPECT_TRUE(folder.ClientLines().empty());

  // While the dialog hides focus cues (as Windows does until the player
  // uses the keyboard, when set so), the focused link shows no frame. The
  // dialog tells each control so with WM_UPDATEUISTATE. Under Wine a
  // WM_CHANGEUISTATE sent to the dialog changes nothing, so the label is
  // told directly.
  HWND gameLabel = GetDlgItem(main, kGameLabel);
  SendMessageA(gameLabel, WM_UPDATEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
  EXPECT_EQ(WaitForLabel(main, kGameLabel, gamePlain, false), gamePlain) << "the frame ignores the hidden cues";
  SendMessageA(gameLabel, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  EXPECT_EQ(WaitForLabel(main, kGameLabel, gamePlain, true), gameFocused) << "the frame comes back with the cues";

  order.push_back(TabOnce(main));
  EXPECT_EQ(order, (std::vector<int>{8, 9, 1007, 5, 2, kMakerLabel, kGameLabel, 1}));

  PressKey(VK_ESCAPE);
  EXPECT_EQ(launcher.WaitForExit(), std::optional<DWORD>(1));
  EXPECT_TRUE(folder.ClientLines().empty());
  EXPECT_EQ(opened(), allFour);
}

}  // namespace
