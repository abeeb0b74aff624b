// shell/link_controls.cpp: the main window's web links: owner-drawn buttons
// subclassed so that the mouse passes through them and Enter opens them,
// drawn as the static texts they replace, announced as links.
#include "shell/link_controls.h"

#include <new>

#include "platform/win32/link_role.h"
#include "shell/link_focus.h"

namespace {

// What the subclass keeps for a link, in its GWLP_USERDATA (a button keeps
// nothing of its own there).
struct LinkControl {
  WNDPROC original;
  // The dialog's keyboard cues: focus rectangles are hidden while the player
  // uses the mouse (when Windows is set so) and shown from the first key
  // that moves the focus. The dialog tells each control through
  // WM_UPDATEUISTATE; the link keeps what it was told, since not every
  // system passes it on in the drawing state (ODS_NOFOCUSRECT).
  bool hideFocus;
};

LinkControl* LinkData(HWND link) { return reinterpret_cast<LinkControl*>(GetWindowLongPtrA(link, GWLP_USERDATA)); }

bool FocusHiddenBySystem(HWND link) { return (SendMessageA(link, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0; }

void UpdateHideFocus(HWND link, LinkControl& data, WPARAM change) {
  if (!(HIWORD(change) & UISF_HIDEFOCUS)) return;
  switch (LOWORD(change)) {
    case UIS_SET: data.hideFocus = true; break;
    case UIS_CLEAR: data.hideFocus = false; break;
    case UIS_INITIALIZE: data.hideFocus = FocusHiddenBySystem(link); break;
  }
}

// Enter's key-down and the character it brings. A button handles Space
// itself (clicked on its release); Enter would go to the dialog's default
// button, "Play Demo".
bool IsEnter(UINT message, WPARAM key) {
  return (message == WM_KEYDOWN && key == VK_RETURN) || (message == WM_CHAR && key == '\r');
}

LRESULT CALLBACK LinkControlProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam) {
  LinkControl& data = *LinkData(link);
  WNDPROC original = data.original;
  switch (message) {
    case WM_NCHITTEST:
      // The main window below takes the mouse: its own hit test over the
      // link rectangles, its pointers, and opening on the button's release.
      return HTTRANSPARENT;
    case WM_GETDLGCODE: {
      LRESULT code = CallWindowProcA(original, link, message, wParam, lParam);
      const MSG* pending = reinterpret_cast<const MSG*>(lParam);
      if (pending && IsEnter(pending->message, pending->wParam)) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
    case WM_CHAR:
      if (!IsEnter(message, wParam)) break;
      // A held key repeats its key-down; the page opens once per press.
      if (message == WM_KEYDOWN && !(lParam & (1L << 30)))
        SendMessageA(GetParent(link), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link), BN_CLICKED),
                     reinterpret_cast<LPARAM>(link));
      return 0;
    case WM_UPDATEUISTATE: {
      LRESULT result = CallWindowProcA(original, link, message, wParam, lParam);
      bool hidden = data.hideFocus;
      UpdateHideFocus(link, data, wParam);
      if (hidden != data.hideFocus) InvalidateRect(link, nullptr, TRUE);
      return result;
    }
    case WM_NCDESTROY:
      platform::ForgetLinkAnnouncement(link);
      SetWindowLongPtrA(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      SetWindowLongPtrA(link, GWLP_USERDATA, 0);
      delete &data;
      return CallWindowProcA(original, link, message, wParam, lParam);
  }
  return CallWindowProcA(original, link, message, wParam, lParam);
}

// How a centred static text lays its text out.
constexpr UINT kTextLayout = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;

// The focus rectangle one pixel around the text, drawn by the system (its
// thickness follows the user's setting; it inverts what lies below, so it
// shows on any colours). The whole control was just painted, so it is
// drawn exactly once over fresh pixels.
void DrawFocusAroundText(HDC context, const RECT& client, const char* text, int length) {
  RECT extent = {0, 0, client.right, 0};
  DrawTextA(context, text, length, &extent, (kTextLayout & ~DT_CENTER) | DT_CALCRECT);
  LinkRect frame = LinkFocusRect(client.right, client.bottom, extent.right - extent.left, extent.bottom - extent.top);
  RECT rect = {frame.left, frame.top, frame.right, frame.bottom};
  if (rect.right > rect.left && rect.bottom > rect.top) DrawFocusRect(context, &rect);
}

bool ShowsFocus(const DRAWITEMSTRUCT& item, const LinkControl& data) {
  return (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT) && !data.hideFocus;
}

}  // namespace

void MakeLinkControl(HWND window, int id) {
  HWND link = GetDlgItem(window, id);
  if (link == nullptr || LinkData(link) != nullptr) return;
  // Without memory the link stays as the mouse knows it.
  auto* data = new (std::nothrow)
      LinkControl{reinterpret_cast<WNDPROC>(GetWindowLongPtrA(link, GWLP_WNDPROC)), FocusHiddenBySystem(link)};
  if (data == nullptr) return;
  SetWindowLongPtrA(link, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
  SetWindowLongPtrA(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkControlProc));
  // A push button is announced as a button; the annotation makes it a link.
  platform::AnnounceAsLink(link);
}

bool DrawLinkControl(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return false;
  HWND link = item.hwndItem;
  const LinkControl* data = LinkData(link);
  if (data == nullptr || GetWindowLongPtrA(link, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(LinkControlProc))
    return false;
  HDC context = item.hDC;
  int saved = SaveDC(context);
  // The colours and the brush the dialog gives a static text: by default
  // the system's window text on the dialog's face.
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageA(GetParent(link), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(link)));
  if (brush == nullptr) {
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(context, GetSysColor(COLOR_3DFACE));
    brush = GetSysColorBrush(COLOR_3DFACE);
  }
  if (auto font = reinterpret_cast<HGDIOBJ>(SendMessageA(link, WM_GETFONT, 0, 0))) SelectObject(context, font);
  RECT client;
  GetClientRect(link, &client);
  FillRect(context, &client, brush);
  char text[256];  // the links show short web addresses
  int length = GetWindowTextA(link, text, sizeof text);
  RECT area = client;
  DrawTextA(context, text, length, &area, kTextLayout);
  if (ShowsFocus(item, *data)) DrawFocusAroundText(context, client, text, length);
  RestoreDC(context, saved);
  return true;
}
