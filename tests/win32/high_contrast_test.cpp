// tests/win32/high_contrast_test.cpp: under a high-contrast colour scheme
// the main window's texts (the web links, the notice, the copyright line)
// and the links' focus rectangle take the system's colours, and the
// picture stays as it is. The scheme is made by setting the system
// colours, which changes them for every program of the session, not only
// this one; the test puts them back at its end, and the test kit keeps them
// too (kitsettings.exe), so that a run stopped in the middle of this test
// leaves them changed only until its next "restore". The window's pixels
// are read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/win32/options_dialog_fixture.h"

namespace {

// The colours a static text and a button's face are drawn with.
const int kSchemeElements[] = {COLOR_3DFACE, COLOR_WINDOWTEXT, COLOR_BTNTEXT};
// A dark face and yellow text, as high-contrast schemes have them, and
// far from the usual grey and black.
constexpr COLORREF kFace = RGB(0, 0, 96);
constexpr COLORREF kText = RGB(255, 255, 0);

std::vector<COLORREF> Pixels(HWND window, const RECT& rect) {
  std::vector<COLORREF> pixels;
  HDC context = GetDC(window);
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) pixels.push_back(GetPixel(context, x, y));
  ReleaseDC(window, context);
  return pixels;
}

// A pixel of text drawn in kText on kFace: one of the two or, where the
// font's edges are smoothed, a blend of them.
bool IsFaceTextOrBlend(COLORREF pixel) {
  int red = GetRValue(pixel), green = GetGValue(pixel), blue = GetBValue(pixel);
  int faceBlue = GetBValue(kFace);
  int linearBlue = faceBlue - faceBlue * red / 255;
  return std::abs(red - green) <= 2 && blue <= faceBlue && blue >= linearBlue - 3;
}

std::string Hex(COLORREF colour) {
  std::ostringstream text;
  text << "0x" << std::hex << colour;
  return text.str();
}

// Empty when every pixel is the face, the text or a blend of the two and
// both colours show; what is wrong otherwise.
std::string SchemeProblem(const std::vector<COLORREF>& pixels) {
  std::size_t face = 0, text = 0;
  for (COLORREF pixel : pixels) {
    if (!IsFaceTextOrBlend(pixel)) return "pixel " + Hex(pixel) + " is neither the face nor the text colour";
    face += pixel == kFace;
    text += pixel == kText;
  }
  if (face == 0 || text == 0) return "the face or the text colour is missing";
  return "";
}

// The colour the system's focus rectangle gives a pixel of kFace.
std::set<COLORREF> FocusColoursOnFace() {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  RECT all{0, 0, 16, 16};
  HBRUSH brush = CreateSolidBrush(kFace);
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  DrawFocusRect(memory, &all);
  std::set<COLORREF> colours;
  for (int x = 0; x < 16; ++x) colours.insert(GetPixel(memory, x, 0));
  colours.erase(kFace);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colours;
}

class HighContrastTest : public OptionsDialogTest {
 protected:
  void SetUp() override {
    OptionsDialogTest::SetUp();
    for (int element : kSchemeElements) saved.push_back(GetSysColor(element));
  }
  void TearDown() override {
    SetSysColors(static_cast<int>(saved.size()), kSchemeElements, saved.data());
    OptionsDialogTest::TearDown();
  }
  void SetScheme() {
    const COLORREF scheme[] = {kFace, kText, kText};
    ASSERT_TRUE(SetSysColors(3, kSchemeElements, scheme));
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    UpdateWindow(dialog);
  }
  RECT ClientRectOf(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  HWND StaticWithText(const char* text) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (WindowText(child) == text) return child;
    return nullptr;
  }

  std::vector<COLORREF> saved;
};

TEST_F(HighContrastTest, TextsAndTheFocusRectangleTakeTheSystemColoursAndThePictureStays) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  UpdateWindow(dialog);
  RECT frame = ClientRectOf(GetDlgItem(dialog, 1003));
  RECT spot{frame.left + 10, frame.top + 10, frame.left + 30, frame.top + 30};
  std::vector<COLORREF> picture = Pixels(dialog, spot);

  SetScheme();
  struct Text {
    const char* what;
    HWND control;
  };
  const Text texts[] = {
      {"maker's link", GetDlgItem(dialog, 1011)},
      {"game's link", GetDlgItem(dialog, 1013)},
      {"notice", StaticWithText("Note: The Tarvo Demo requires DirectX 6 or newer")},
      {"copyright", StaticWithText("Copyright (C) 1999 Corvath Productions.  All rights reserved.")},
  };
  for (const Text& text : texts) {
    ASSERT_NE(text.control, nullptr) << text.what;
    EXPECT_EQ(SchemeProblem(Pixels(dialog, ClientRectOf(text.control))), "") << text.what;
  }
  EXPECT_EQ(Pixels(dialog, spot), picture) << "the picture changed with the colours";

  // The maker's link with the focus, and focus cues shown.
  HWND link = GetDlgItem(dialog, 1011);
  RECT linkRect = ClientRectOf(link);
  std::vector<COLORREF> plain = Pixels(dialog, linkRect);
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(link), TRUE);
  SendMessageA(link, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  UpdateWindow(link);
  std::vector<COLORREF> focused = Pixels(dialog, linkRect);
  std::set<COLORREF> expected = FocusColoursOnFace();
  ASSERT_FALSE(expected.empty()) << "the system's focus rectangle changed nothing on the face colour";
  std::size_t changed = 0;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (focused[i] == plain[i]) continue;
    ++changed;
    EXPECT_EQ(plain[i], kFace) << "the frame lies on text at pixel " << i;
    EXPECT_TRUE(expected.count(focused[i])) << "frame pixel " << Hex(focused[i]) << " is not the system's";
  }
  EXPECT_GT(changed, 20u) << "the focused link shows no frame";
}

}  // namespace
