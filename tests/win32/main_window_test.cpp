// tests/win32/main_window_test.cpp: the main window "TARVODEMO" and the
// detail dialog "DETAIL", created from the Launcher's templates in this
// process and driven with messages.
#include <memory>
#include <string>

#include "display/display_config.h"
#include "options/detail_level.h"
#include "platform/ui.h"
#include "platform/window_record.h"
#include "shell/backdrop.h"
#include "shell/single_copy.h"
#include "support/dib_image.h"
#include "support/image_palette.h"
#include "support/picture_set.h"
#include "tests/win32/options_dialog_fixture.h"

namespace {

class MainWindowTest : public OptionsDialogTest {
 protected:
  void SetUp() override {
    OptionsDialogTest::SetUp();
    LauncherState& state = TheLauncher();
    state.cursorLink = platform::LoadCursorResource(state.instance, "WEBHAND");
    state.cursorLinkPressed = platform::LoadCursorResource(state.instance, "WEBCLICK");
    state.cursorArrow = platform::LoadCursorResource(state.instance, nullptr);
  }
  void TearDown() override {
    OptionsDialogTest::TearDown();
    ReleaseBackdrop();
  }
  // A mouse message at a client point, as the system sends it.
  void Mouse(UINT message, WPARAM keys, int x, int y) {
    SendMessageA(dialog, message, keys, MAKELPARAM(x, y));
  }
  RECT ClientRectOf(int id) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

const ControlLayout kMainLayout[] = {
    {1, "Button", "&Play Demo", 178, 7, 70, 18},
    {8, "Button", "&Multiplayer", 178, 28, 70, 18},
    {9, "Button", "&Display...", 178, 49, 70, 18},
    {1007, "Button", "&Advanced...", 178, 70, 70, 18},
    {5, "Button", "More &Games...", 178, 91, 70, 18},
    {2, "Button", "&Quit", 178, 112, 70, 18},
    {1003, "Static", "", 7, 7, 164, 123},
    {1011, "Button", "corvath.example.com", 88, 147, 80, 8},
    {1013, "Button", "www.tarvo.example.com", 79, 159, 100, 8},
    {-1, "Static", "Note: The Tarvo Demo requires DirectX 6 or newer", 7, 130, 241, 8},
};

TEST_F(MainWindowTest, TemplateHasItsControlsInPlaceAndInTabOrder) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  EXPECT_EQ(WindowText(dialog), "Tarvo - DEMO v2.1");
  RECT client;
  GetClientRect(dialog, &client);
  SIZE size = DialogUnitsToPixels(dialog, 255, 190);
  EXPECT_EQ(client.right, size.cx);
  EXPECT_EQ(client.bottom, size.cy);
  ExpectLayout(dialog, kMainLayout, std::size(kMainLayout));
  EXPECT_EQ(TabOrder(dialog), (std::vector<int>{1, 8, 9, 1007, 5, 2, 1011, 1013}))
      << "the two web links follow the six buttons";
  for (int link : {1011, 1013}) {
    // A button takes the focus by the dialog's means, where a static would
    // not; drawn by the window, it looks like the static text it replaces.
    HWND control = GetDlgItem(dialog, link);
    EXPECT_EQ(GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW) << link;
    // Alone in its group, so that the arrow keys move the focus nowhere.
    EXPECT_TRUE(GetWindowLongA(control, GWL_STYLE) & WS_GROUP) << link;
    HWND next = GetWindow(control, GW_HWNDNEXT);
    ASSERT_NE(next, nullptr) << link;
    EXPECT_TRUE(GetWindowLongA(next, GWL_STYLE) & WS_GROUP) << "the control after link " << link;
  }
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1003), GWL_STYLE) & SS_TYPEMASK, SS_ETCHEDFRAME);
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, 1003), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
  EXPECT_EQ(SendMessageA(dialog, WM_GETICON, ICON_BIG, 0) != 0, true) << "no big icon";
}

// A copy started while the window exists reads which window to bring
// forward from the record; once the window has ended it finds none there.
TEST_F(MainWindowTest, TheWindowIsRecordedForLaterCopiesWhileItExists) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  platform::RecordedWindow recorded;
  ASSERT_EQ(platform::ReadWindowRecord(kLauncherWindowRecordName, recorded), platform::WindowRecordRead::found);
  EXPECT_EQ(recorded.window, static_cast<std::uint32_t>(reinterpret_cast<ULONG_PTR>(dialog)));
  EXPECT_EQ(recorded.processId, GetCurrentProcessId());
  DestroyWindow(dialog);
  dialog = nullptr;
  ASSERT_EQ(platform::ReadWindowRecord(kLauncherWindowRecordName, recorded), platform::WindowRecordRead::found);
  EXPECT_EQ(recorded.window, 0u) << "a window that has ended is still recorded";
  CloseLauncherWindowRecord();
}

TEST_F(MainWindowTest, ShowingLoadsThePictureThroughItsPaletteAndMeasuresTheLinks) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  const LauncherState& state = TheLauncher();
  ASSERT_NE(state.backdrop, nullptr);
  ASSERT_NE(state.backdropBitmap, nullptr) << "bitmap \"TARVO\" not loaded";
  ASSERT_NE(state.backdropPalette, nullptr) << "palette \"TARVO\" not loaded";
  EXPECT_EQ(state.backdrop->currentPalette, state.backdropPalette);
  EXPECT_EQ(state.backdropBitmap->width, 320);
  EXPECT_EQ(state.backdropBitmap->height, 240);
  EXPECT_EQ(state.backdropBitmap->bitsPerPixel, 8);

  RECT maker = ClientRectOf(1011);
  RECT game = ClientRectOf(1013);
  EXPECT_EQ(state.makerLinkRect.left, maker.left);
  EXPECT_EQ(state.makerLinkRect.top, maker.top);
  EXPECT_EQ(state.makerLinkRect.right, maker.right);
  EXPECT_EQ(state.makerLinkRect.bottom, maker.bottom);
  EXPECT_EQ(state.gameLinkRect.left, game.left);
  EXPECT_EQ(state.gameLinkRect.bottom, game.bottom);

  ASSERT_NE(Open("TARVODEMO"), nullptr);  // a second showing in the same run
  EXPECT_NE(state.backdropBitmap, nullptr);
  EXPECT_EQ(state.backdrop->bitmaps.size(), 1u) << "the second showing kept the first one's pictures";
  EXPECT_EQ(state.backdrop->palettes.size(), 1u);
}

// Dispatches every message waiting for this thread, timers that have run
// out included.
void DispatchWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The modal loop shows the window only when its queue first runs empty; a
// timer that ran out before then would start the sound service (slow under
// Wine) ahead of the showing. Here the window is set up hidden, its queue
// emptied after any timer of the setup has run out, and only then shown.
// However the window is shown: Windows documents showings that send no
// WM_SHOWWINDOW, and SetWindowPos never sends it.
TEST_F(MainWindowTest, TheWelcomeSoundWaitsForTheWindowToBeShown) {
  struct Case {
    const char* how;
    void (*show)(HWND);
  };
  const Case cases[] = {
      {"ShowWindow", [](HWND window) { ShowWindow(window, SW_SHOWNA); }},
      {"SetWindowPos",
       [](HWND window) {
         SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    if (dialog) DestroyWindow(dialog);
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "TARVODEMO", nullptr,
                                platform::FindDialogProcedure("TARVODEMO"), 0);
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(IsWindowVisible(dialog));
    const LauncherState& state = TheLauncher();
    ASSERT_EQ(state.welcomeSoundOwed, 1u);
    Sleep(4 * USER_TIMER_MINIMUM);
    DispatchWaitingMessages();
    EXPECT_EQ(state.welcomeSoundOwed, 1u) << "the sound started before the window was shown";

    c.show(dialog);
    UpdateWindow(dialog);
    // The first idle moment after the showing plays it; the bound only keeps
    // a window that never plays it from hanging the test.
    for (int wait = 0; wait < 100 && state.welcomeSoundOwed; ++wait) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      DispatchWaitingMessages();
    }
    EXPECT_EQ(state.welcomeSoundOwed, 0u) << "the shown window did not play its welcome sound";
  }
}

TEST_F(MainWindowTest, ThePointerIsAHandOverTheLinksAndPressedWhileTheButtonIsDown) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  const LauncherState& state = TheLauncher();
  ASSERT_NE(state.cursorLink, nullptr);
  ASSERT_NE(state.cursorLinkPressed, nullptr);
  ASSERT_NE(state.cursorLink, state.cursorLinkPressed);
  RECT maker = ClientRectOf(1011);
  RECT game = ClientRectOf(1013);
  struct Case {
    UINT message;
    WPARAM keys;
    int x, y;
    HCURSOR expected;
  };
  const Case cases[] = {
      {WM_MOUSEMOVE, 0, (maker.left + maker.right) / 2, (maker.top + maker.bottom) / 2,
       static_cast<HCURSOR>(state.cursorLink)},
      {WM_LBUTTONDOWN, MK_LBUTTON, maker.left, maker.top, static_cast<HCURSOR>(state.cursorLinkPressed)},
      {WM_MOUSEMOVE, MK_LBUTTON, game.right, game.bottom, static_cast<HCURSOR>(state.cursorLinkPressed)},
      {WM_MOUSEMOVE, 0, game.right + 1, game.bottom, static_cast<HCURSOR>(state.cursorArrow)},
      {WM_MOUSEMOVE, 0, 2, 2, static_cast<HCURSOR>(state.cursorArrow)},
  };
  for (const Case& c : cases) {
    Mouse(c.message, c.keys, c.x, c.y);
    EXPECT_EQ(GetCursor(), c.expected) << "message " << c.message << " at " << c.x << "," << c.y;
  }
  // The system asks for a pointer at every move; the window keeps the hand
  // it chose instead of letting the class's arrow replace it.
  Mouse(WM_MOUSEMOVE, 0, maker.left, maker.bottom);
  SendMessageA(dialog, WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), static_cast<HCURSOR>(state.cursorLink)) << "the hand was replaced";
}

// The links let the mouse through: the system's own hit test finds the
// main window over them, so that the window keeps its pointers and opens
// the page on the button's release.
TEST_F(MainWindowTest, TheMouseFindsTheMainWindowOverTheLinks) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  UpdateWindow(dialog);
  for (int link : {1011, 1013}) {
    RECT rect = ClientRectOf(link);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(dialog, &centre);
    HWND control = GetDlgItem(dialog, link);
    EXPECT_EQ(SendMessageA(control, WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HTTRANSPARENT) << link;
    EXPECT_EQ(WindowFromPoint(centre), dialog) << "link " << link << " took the mouse";
  }
}

// Notes where the Display dialog showed and cancels it.
RECT displayDialogRect{};
void CALLBACK CancelDisplayDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND display = FindWindowA("#32770", "Tarvo Demo Display Settings");
  if (display == nullptr || !IsWindowVisible(display)) return;
  KillTimer(nullptr, timer);
  GetWindowRect(display, &displayDialogRect);
  PostMessageA(display, WM_COMMAND, IDCANCEL, 0);
}

COLORREF PixelAt(HWND window, POINT point) {
  HDC context = GetDC(window);
  COLORREF colour = GetPixel(context, point.x, point.y);
  ReleaseDC(window, context);
  return colour;
}

// The picture is drawn again once the Display dialog has closed, also where
// the dialog never covered it: a spot of the frame away from the dialog is
// painted over here, behind the window's back, and must show the picture
// again afterwards.
TEST_F(MainWindowTest, ThePictureIsDrawnAgainAfterTheDisplayDialogCloses) {
  ASSERT_NE(Open("TARVODEMO"), nullptr);
  // In the screen's corner, so that the centred Display dialog leaves the
  // picture's top left alone.
  SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateWindow(dialog);
  RECT frame = ClientRectOf(1003);
  const POINT spot{frame.left + 6, frame.top + 6};
  const COLORREF picture = PixelAt(dialog, spot);
  ASSERT_NE(picture, CLR_INVALID);

  const COLORREF other = picture ^ 0x00FFFFFF;
  HDC context = GetDC(dialog);
  HBRUSH brush = CreateSolidBrush(other);
  RECT spotArea{spot.x - 3, spot.y - 3, spot.x + 4, spot.y + 4};
  FillRect(context, &spotArea, brush);
  DeleteObject(brush);
  ReleaseDC(dialog, context);
  ASSERT_EQ(PixelAt(dialog, spot), other) << "the spot could not be painted over";

  // One renderer, so that the dialog itself opens; the warning was accepted.
  LauncherState& state = TheLauncher();
  state.displayWarned = 1;
  state.display = new DisplayConfig;
  auto renderer = std::make_unique<RendererEntry>();
  renderer->fileName = "SOFT.REN";
  auto display = std::make_unique<DisplayEntry>();
  display->cardDesc = "Card";
  display->rendererName = "Soft";
  AddResolution(*display, 640, 480, 16);
  renderer->displays.push_back(std::move(display));
  state.display->renderers.push_back(std::move(renderer));

  displayDialogRect = {};
  UINT_PTR timer = SetTimer(nullptr, 0, 100, CancelDisplayDialog);
  Press(9);  // returns when the Display dialog has ended
  KillTimer(nullptr, timer);
  ASSERT_NE(displayDialogRect.right, 0) << "the Display dialog did not show";
  POINT onScreen = spot;
  ClientToScreen(dialog, &onScreen);
  ASSERT_FALSE(PtInRect(&displayDialogRect, onScreen)) << "the dialog covered the spot; the test proves nothing";

  UpdateWindow(dialog);
  EXPECT_EQ(PixelAt(dialog, spot), picture) << "the picture was not drawn again";
  DestroyDisplayConfig(state.display);
  state.display = nullptr;
}

// Runs the main window's own procedure and, once it has started, presses
// the button kept in `pressedButton`.
int pressedButton = 0;
INT_PTR CALLBACK PressingMainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR handled = platform::FindDialogProcedure("TARVODEMO")(window, message, wParam, lParam);
  if (message == WM_INITDIALOG) PostMessageA(window, WM_COMMAND, static_cast<WPARAM>(pressedButton), 0);
  return handled;
}

TEST_F(MainWindowTest, TheButtonsEndTheModalWindowWithTheirResults) {
  struct Case {
    int button;
    INT_PTR result;
  };
  for (const Case c : {Case{1, 1}, Case{8, 5}, Case{2, 0}}) {
    pressedButton = c.button;
    EXPECT_EQ(DialogBoxParamA(GetModuleHandleA(nullptr), "TARVODEMO", nullptr, PressingMainWindow, 0), c.result)
        << "button " << c.button;
  }
}

TEST_F(MainWindowTest, TheDetailDialogPicksALevelAndCannotBeCancelled) {
  ASSERT_NE(Open("DETAIL"), nullptr);
  EXPECT_EQ(WindowText(dialog), "Tarvo Demo - Detail Settings");
  EXPECT_EQ(GetWindowLongA(dialog, GWL_STYLE) & WS_SYSMENU, 0) << "the dialog has no close box";
  EXPECT_EQ(TabOrder(dialog), (std::vector<int>{1047, 1048, 1045}));
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1047), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);

  Press(IDCANCEL);
  EXPECT_FALSE(Closed()) << "Escape must not close the detail dialog";
  EXPECT_EQ(TheLauncher().detailChosen, 0u);
  struct Case {
    int button;
    std::int32_t level;
  };
  for (const Case c : {Case{1045, 0}, Case{1047, 1}, Case{1048, 2}}) {
    ASSERT_NE(Open("DETAIL"), nullptr);
    TheLauncher().detailChosen = 0;
    Press(c.button);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(TheLauncher().detailLevel, c.level);
    EXPECT_EQ(TheLauncher().detailChosen, 1u);
  }
}

}  // namespace
