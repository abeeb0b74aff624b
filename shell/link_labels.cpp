// shell/link_labels.cpp: keyboard focus, focus rectangle and Enter/Space for
// the main window's web-link labels, by subclassing the two static controls.
#include "shell/link_labels.h"

#include <windows.h>

#include <new>

#include "shell/link_focus.h"

namespace {

// What the subclass keeps for a label, in its GWLP_USERDATA (a static
// control keeps nothing of its own there).
struct LinkLabel {
  WNDPROC original;
  // The dialog's keyboard cues: focus rectangles are hidden while the player
  // uses the mouse (when Windows is set so) and shown from the first key
  // that moves the focus. The dialog tells each control through
  // WM_UPDATEUISTATE; the label keeps what it was told, as the system's
  // own buttons do, since not every system answers WM_QUERYUISTATE with it.
  bool hideFocus;
};

LinkLabel* LabelData(HWND label) { return reinterpret_cast<LinkLabel*>(GetWindowLongPtrA(label, GWLP_USERDATA)); }

bool FocusHiddenBySystem(HWND label) { return (SendMessageA(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0; }

void UpdateHideFocus(HWND label, LinkLabel& data, WPARAM change) {
  if (!(HIWORD(change) & UISF_HIDEFOCUS)) return;
  switch (LOWORD(change)) {
    case UIS_SET: data.hideFocus = true; break;
    case UIS_CLEAR: data.hideFocus = false; break;
    case UIS_INITIALIZE: data.hideFocus = FocusHiddenBySystem(label); break;
  }
}

bool IsOpeningKey(UINT message, WPARAM key) {
  return message == WM_KEYDOWN && (key == VK_RETURN || key == VK_SPACE);
}

// The characters the two keys bring after their key-down.
bool IsOpeningCharacter(UINT message, WPARAM character) {
  return message == WM_CHAR && (character == '\r' || character == ' ');
}

bool ShowsFocus(HWND label, const LinkLabel& data) { return GetFocus() == label && !data.hideFocus; }

// Frames the label's text, only within what was just painted: the frame
// is drawn by inverting, and drawn twice over a part not painted anew it
// would vanish there.
void DrawFocusFrame(HWND label, HRGN painted) {
  RECT client;
  if (!GetClientRect(label, &client)) return;
  char text[256];  // the labels hold short web addresses
  int length = GetWindowTextA(label, text, sizeof text);
  HDC context = GetDC(label);
  if (context == nullptr) return;
  SelectClipRgn(context, painted);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(label, WM_GETFONT, 0, 0));
  HGDIOBJ previousFont = font ? SelectObject(context, font) : nullptr;
  // Measured as the static control lays its text out.
  UINT layout = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
  if (GetWindowLongA(label, GWL_STYLE) & SS_NOPREFIX) layout |= DT_NOPREFIX;
  RECT extent = {0, 0, client.right, 0};
  DrawTextA(context, text, length, &extent, layout);
  LinkRect frame = LinkFocusRect(client.right, client.bottom, extent.right - extent.left, extent.bottom - extent.top);
  RECT rect = {frame.left, frame.top, frame.right, frame.bottom};
  if (rect.right > rect.left && rect.bottom > rect.top) DrawFocusRect(context, &rect);
  if (previousFont) SelectObject(context, previousFont);
  ReleaseDC(label, context);
}

LRESULT PaintWithFocus(HWND label, const LinkLabel& data, WPARAM wParam, LPARAM lParam) {
  WNDPROC original = data.original;
  // A context handed in with the message is the caller's to draw into;
  // only the label's own painting gets the frame.
  if (wParam != 0) return CallWindowProcA(original, label, WM_PAINT, wParam, lParam);
  HRGN painted = CreateRectRgn(0, 0, 0, 0);
  bool known = painted != nullptr && GetUpdateRgn(label, painted, FALSE) != ERROR;
  LRESULT result = CallWindowProcA(original, label, WM_PAINT, wParam, lParam);
  if (known && ShowsFocus(label, data)) DrawFocusFrame(label, painted);
  if (painted) DeleteObject(painted);
  return result;
}

LRESULT CALLBACK LinkLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  LinkLabel& data = *LabelData(label);
  WNDPROC original = data.original;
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
      bool hidden = data.hideFocus;
      UpdateHideFocus(label, data, wParam);
      if (hidden != data.hideFocus) InvalidateRect(label, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
      return PaintWithFocus(label, data, wParam, lParam);
    case WM_NCDESTROY:
      SetWindowLongPtrA(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      SetWindowLongPtrA(label, GWLP_USERDATA, 0);
      delete &data;
      return CallWindowProcA(original, label, message, wParam, lParam);
  }
  return CallWindowProcA(original, label, message, wParam, lParam);
}

}  // namespace

void MakeLinkLabelKeyboardStop(platform::WindowHandle window, int id) {
  HWND label = GetDlgItem(static_cast<HWND>(window), id);
  if (label == nullptr || LabelData(label) != nullptr) return;
  // Without memory the label stays as the mouse knows it.
  auto* data = new (std::nothrow) LinkLabel{reinterpret_cast<WNDPROC>(GetWindowLongPtrA(label, GWLP_WNDPROC)),
                                            FocusHiddenBySystem(label)};
  if (data == nullptr) return;
  SetWindowLongPtrA(label, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
  SetWindowLongPtrA(label, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkLabelProc));
}
