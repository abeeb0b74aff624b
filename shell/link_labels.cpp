// shell/link_labels.cpp: keyboard focus, focus rectangle and Enter/Space for
// the main window's web-link labels, by subclassing the two static controls.
#include "shell/link_labels.h"

#include <windows.h>

#include <vector>

#include "shell/link_focus.h"

namespace {

// A static control keeps no data of its own in GWLP_USERDATA; the label's
// own procedure is kept there.
WNDPROC OriginalProcedure(HWND label) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(label, GWLP_USERDATA));
}

bool IsOpeningKey(UINT message, WPARAM key) {
  return message == WM_KEYDOWN && (key == VK_RETURN || key == VK_SPACE);
}

// The characters the two keys bring after their key-down.
bool IsOpeningCharacter(UINT message, WPARAM character) {
  return message == WM_CHAR && (character == '\r' || character == ' ');
}

bool ShowsFocus(HWND label) {
  // The dialog keeps focus rectangles hidden while the player uses the
  // mouse (when Windows is set so) and shows them from the first key that
  // moves the focus; each control learns that through WM_UPDATEUISTATE.
  return GetFocus() == label && !(SendMessageA(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

// Frames the label's text, only within what was just painted: the frame
// is drawn by inverting, and drawn twice over a part not painted anew it
// would vanish there.
void DrawFocusFrame(HWND label, HRGN painted) {
  RECT client;
  if (!GetClientRect(label, &client)) return;
  int length = GetWindowTextLengthA(label);
  std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
  GetWindowTextA(label, text.data(), length + 1);
  HDC context = GetDC(label);
  if (context == nullptr) return;
  SelectClipRgn(context, painted);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0));
  HGDIOBJ previousFont = font ? SelectObject(context, font) : nullptr;
  // Measured as the static control lays its text out.
  UINT layout = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
  if (GetWindowLongA(label, GWL_STYLE) & SS_NOPREFIX) layout |= DT_NOPREFIX;
  RECT extent = {0, 0, client.right, 0};
  DrawTextA(context, text.data(), length, &extent, layout);
  LinkRect frame = LinkFocusRect(client.right, client.bottom, extent.right - extent.left, extent.bottom - extent.top);
  RECT rect = {frame.left, frame.top, frame.right, frame.bottom};
  if (rect.right > rect.left && rect.bottom > rect.top) DrawFocusRect(context, &rect);
  if (previousFont) SelectObject(context, previousFont);
  ReleaseDC(label, context);
}

LRESULT PaintWithFocus(HWND label, WNDPROC original, WPARAM wParam, LPARAM lParam) {
  // A context handed in with the message is the caller's to draw into;
  // only the label's own painting gets the frame.
  if (wParam != 0) return CallWindowProcA(original, label, WM_PAINT, wParam, lParam);
  HRGN painted = CreateRectRgn(0, 0, 0, 0);
  bool known = painted != nullptr && GetUpdateRgn(label, painted, FALSE) != ERROR;
  LRESULT result = CallWindowProcA(original, label, WM_PAINT, wParam, lParam);
  if (known && ShowsFocus(label)) DrawFocusFrame(label, painted);
  if (painted) DeleteObject(painted);
  return result;
}

LRESULT CALLBACK LinkLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = OriginalProcedure(label);
  switch (message) {
    case WM_GETDLGCODE: {
      // The dialog manager would turn Enter into the default button's
      // command ("Play Demo") and take the characters for mnemonics; the
      // label asks for both keys itself.
      LRESULT code = CallWindowProcA(original, label, message, wParam, lParam);
      const MSG* pending = reinterpret_cast<const MSG*>(lParam);
      if (pending && (IsOpeningKey(pending->message, pending->wParam) ||
                      IsOpeningCharacter(pending->message, pending->wParam)))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
      if (!IsOpeningKey(message, wParam)) break;
      // A held key repeats its key-down; the page opens once per press.
      if (!(lParam & (1L << 30)))
        SendMessageA(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                     reinterpret_cast<LPARAM>(label));
      return 0;
    case WM_CHAR:
      if (IsOpeningCharacter(message, wParam)) return 0;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(label, nullptr, TRUE);
      break;
    case WM_UPDATEUISTATE: {
      LRESULT result = CallWindowProcA(original, label, message, wParam, lParam);
      if (HIWORD(wParam) & UISF_HIDEFOCUS) InvalidateRect(label, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
      return PaintWithFocus(label, original, wParam, lParam);
  }
  return CallWindowProcA(original, label, message, wParam, lParam);
}

}  // namespace

void MakeLinkLabelKeyboardStop(platform::WindowHandle window, int id) {
  HWND label = GetDlgItem(static_cast<HWND>(window), id);
  if (label == nullptr || OriginalProcedure(label) != nullptr) return;
  SetWindowLongPtrA(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(GetWindowLongPtrA(label, GWLP_WNDPROC)));
  SetWindowLongPtrA(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkLabelProc));
}
