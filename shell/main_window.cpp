// shell/main_window.cpp: MainWindowProc, the procedure of the main window
// "TARVODEMO": the picture in frame 1003, the six buttons, the two web
// links with their hand pointers and the welcome sound. The window ends
// with 1 (play), 5 (multiplayer) or 0 (quit).
#include "shell/main_window.h"

#include <windows.h>
#include <windowsx.h>

#include "display/display_opening.h"
#include "options/advanced_options.h"
#include "platform/win32/dialog_icon.h"
#include "platform/win32/dialog_registry.h"
#include "shell/launcher_run.h"
#include "shell/link_controls.h"
#include "shell/main_window_events.h"
#include "shell/single_copy.h"
#include "shell/web_links.h"
#include "state/launcher_state.h"

namespace {

// A control's rectangle in the main window's client coordinates.
bool ControlClientRect(HWND window, int id, RECT& rect) {
  HWND control = GetDlgItem(window, id);
  if (control == nullptr || !GetWindowRect(control, &rect)) return false;
  POINT topLeft{rect.left, rect.top};
  POINT bottomRight{rect.right, rect.bottom};
  ScreenToClient(window, &topLeft);
  ScreenToClient(window, &bottomRight);
  rect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  return true;
}

void MeasureLink(HWND window, int id, LinkRect& link) {
  RECT rect;
  if (!ControlClientRect(window, id, rect)) {
    link = MissingLinkRect();
    return;
  }
  link = {rect.left, rect.top, rect.right, rect.bottom};
}

// The picture goes into frame 1003, one pixel smaller than the frame's
// outer size; null without the frame.
const PictureFrame* FindPictureFrame(HWND window, PictureFrame& frame) {
  RECT rect;
  if (!ControlClientRect(window, kPictureFrame, rect)) return nullptr;
  frame = {rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1};
  return &frame;
}

// The link under the point, with the pointer that goes with it.
int HitTestLinks(HWND window, WPARAM keyFlags, int x, int y) {
  if (window == nullptr) return kNoLink;
  int link = LinkAtPoint(x, y);
  if (platform::CursorHandle cursor = LinkCursor(link, static_cast<std::uint32_t>(keyFlags)))
    SetCursor(static_cast<HCURSOR>(cursor));
  return link;
}

// The welcome sound waits for the window to be shown and drawn: starting the
// system's sound service takes long (under Wine it brings up the audio
// drivers, close to a hundred milliseconds on a thread of its own), and
// started during initialisation it held the window back by that much. A
// timer message comes only when no other message, input or painting is
// waiting, so a one-shot timer marks the window's first idle moment. It is
// set when the window is being shown, not when it is set up: the modal loop
// shows the window only once its queue is empty, and a timer that ran out
// while the window was still being activated came first, so the sound
// started before the window showed.
constexpr UINT_PTR kWelcomeSoundTimer = 1;
constexpr UINT kFirstIdleDelayMs = USER_TIMER_MINIMUM;

void ScheduleWelcomeSound(HWND window) {
  if (SetTimer(window, kWelcomeSoundTimer, kFirstIdleDelayMs, nullptr) == 0) PlayOwedWelcomeSound();
}

// The first idle moment: the one-shot timer has done its work.
void PlayPendingWelcomeSound(HWND window) {
  KillTimer(window, kWelcomeSoundTimer);
  PlayOwedWelcomeSound();
}

// A window that ends before its first idle moment owes no sound any more:
// starting the sound service on the way out would delay the end and cut
// the sound off at exit.
void DropPendingWelcomeSound(HWND window) {
  KillTimer(window, kWelcomeSoundTimer);
  EndMainWindowShowing();
}

// Erases the background as the dialog would, with the brush it gives
// itself, but not where the picture goes while there is one to draw. The
// picture is drawn before the dialog's own painting starts, and an erase
// that comes with that painting (after a change of the system's colours
// every window is repainted with its background erased) wiped it out.
void EraseBackground(HWND window, HDC context, const PictureFrame* frame) {
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(window, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(window)));
  RECT client;
  if (brush == nullptr || !GetClientRect(window, &client)) return;
  const LauncherState& state = TheLauncher();
  int saved = SaveDC(context);
  if (frame != nullptr && state.backdrop != nullptr && state.backdropBitmap != nullptr)
    ExcludeClipRect(context, frame->left, frame->top, frame->left + frame->width, frame->top + frame->height);
  FillRect(context, &client, brush);
  RestoreDC(context, saved);
}

void InitMainWindow(HWND window) {
  platform::SetDialogIcon(window, TheLauncher().instance);
  LoadLinkCursors();
  StartMainWindowShowing(window);
  MeasureLink(window, kMakerLinkLabel, TheLauncher().makerLinkRect);
  MeasureLink(window, kGameLinkLabel, TheLauncher().gameLinkRect);
  MakeLinkControl(window, kMakerLinkLabel);
  MakeLinkControl(window, kGameLinkLabel);
  // A copy started from now on brings this window forward, whatever file
  // either copy was started from.
  PublishLauncherWindow(window);
}

// Commands match on the whole parameter, so only notification code 0 acts.
BOOL OnCommand(HWND window, WPARAM command) {
  switch (command) {
    case kPlayButton: EndDialog(window, kMainWindowPlay); return TRUE;
    case kMultiplayerButton: EndDialog(window, kMainWindowMultiplayer); return TRUE;
    case kQuitButton: EndDialog(window, 0); return TRUE;
    case kAdvancedButton: OpenAdvancedOptions(window); return TRUE;
    case kMoreGamesButton: OpenMoreGames(window); return TRUE;
    // A link opened by the keyboard (shell/link_controls.h).
    case kMakerLinkLabel: OpenWebLink(window, kMakerLink); return TRUE;
    case kGameLinkLabel: OpenWebLink(window, kGameLink); return TRUE;
    case kDisplayButton:
      OpenDisplayDialog(window);
      // The dialog may have covered the picture.
      InvalidateRect(window, nullptr, FALSE);
      return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PictureFrame frame;
  // Mouse positions are signed: left of or above the client area (another
  // screen, a captured pointer) they are negative.
  int x = GET_X_LPARAM(lParam);
  int y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_INITDIALOG:
      InitMainWindow(window);
      return TRUE;
    case WM_PAINT:
      PaintMainWindowPicture(FindPictureFrame(window, frame));
      return FALSE;  // the dialog's own painting follows
    case WM_ERASEBKGND:
      EraseBackground(window, reinterpret_cast<HDC>(wParam), FindPictureFrame(window, frame));
      SetWindowLongPtrA(window, DWLP_MSGRESULT, TRUE);
      return TRUE;
    // Windows documents cases in which a window is shown without
    // WM_SHOWWINDOW (ShowWindow with SW_SHOWNORMAL among them); the move to
    // visible always comes with WM_WINDOWPOSCHANGED. Setting the one-shot
    // timer twice only sets it again.
    case WM_SHOWWINDOW:
      if (wParam) ScheduleWelcomeSound(window);
      return FALSE;
    case WM_WINDOWPOSCHANGED:
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) ScheduleWelcomeSound(window);
      return FALSE;
    case WM_ACTIVATEAPP:
      MainWindowAppActivated(static_cast<std::uint32_t>(wParam), FindPictureFrame(window, frame));
      return FALSE;
    case WM_PALETTECHANGED:
      MainWindowPaletteChanged(reinterpret_cast<HWND>(wParam), window, FindPictureFrame(window, frame));
      return FALSE;
    case WM_SETCURSOR:
      return TRUE;  // keep the pointer HitTestLinks chose
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
      HitTestLinks(window, wParam, x, y);
      return TRUE;
    case WM_LBUTTONUP:
      OpenWebLink(window, HitTestLinks(window, wParam, x, y));
      return TRUE;
    case WM_LBUTTONDBLCLK:
      return TRUE;
    case WM_TIMER:
      if (wParam != kWelcomeSoundTimer) return FALSE;
      PlayPendingWelcomeSound(window);
      return TRUE;
    case WM_DESTROY:
      DropPendingWelcomeSound(window);
      PublishLauncherWindow(nullptr);
      return FALSE;
    case WM_COMMAND:
      return OnCommand(window, wParam);
    case WM_DRAWITEM:
      return DrawLinkControl(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  }
  return FALSE;
}

const platform::DialogRegistration<MainWindowProc> registration("TARVODEMO");

}  // namespace
