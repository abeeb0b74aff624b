// platform/win32/ui.cpp: platform/ui.h and platform/keyboard.h over USER32.
#include "platform/ui.h"

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "platform/keyboard.h"
#include "platform/win32/dialog_registry.h"

namespace platform {

namespace {
std::map<std::string, DLGPROC>& DialogProcedures() {
  static std::map<std::string, DLGPROC> procedures;
  return procedures;
}
}  // namespace

void RegisterDialogProcedure(const char* templateName, DLGPROC procedure) {
  DialogProcedures()[templateName] = procedure;
}

DLGPROC FindDialogProcedure(const char* templateName) {
  auto it = DialogProcedures().find(templateName);
  return it == DialogProcedures().end() ? nullptr : it->second;
}

namespace {

// The manifest asks for the version-6 controls, which live in COMCTL32.
// Vista and later load that library when a window first needs one of its
// classes; Windows XP does not, and there every dialog and message box of
// the program would fail to be created. So every window this file makes is
// made after this: the library loaded and its classes registered, once.
// Loaded by name, so that the manifest's redirection picks version 6, and
// only when the first window is about to be made, not at start-up: a run
// straight to the game often makes none, and under Wine the library costs
// that run about a third of its time.
void LoadCommonControls() {
  static const bool loaded = [] {
    using InitFunction = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    HMODULE library = LoadLibraryA("COMCTL32.DLL");
    auto init = library == nullptr ? nullptr
                                   : reinterpret_cast<InitFunction>(reinterpret_cast<void*>(
                                         GetProcAddress(library, "InitCommonControlsEx")));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    return init != nullptr && init(&controls) != FALSE;
  }();
  (void)loaded;  // without it the windows are made all the same, as before
}

}  // namespace

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, unsigned style) {
  LoadCommonControls();
  return MessageBoxA(static_cast<HWND>(owner), text, caption, style);
}

int LoadResourceString(ModuleHandle module, unsigned id, char* buffer, int capacity) {
  return LoadStringA(static_cast<HINSTANCE>(module), id, buffer, capacity);
}

CursorHandle LoadCursorResource(ModuleHandle module, const char* name) {
  if (name == nullptr) return LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  return LoadCursorA(static_cast<HINSTANCE>(module), name);
}

std::intptr_t RunDialog(ModuleHandle module, const char* templateName, WindowHandle owner) {
  DLGPROC procedure = FindDialogProcedure(templateName);
  if (procedure == nullptr) return -1;
  LoadCommonControls();
  return DialogBoxParamA(static_cast<HINSTANCE>(module), templateName, static_cast<HWND>(owner), procedure, 0);
}

namespace {

// The window only shows its text: nothing to answer.
INT_PTR CALLBACK FrontWindowProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

FrontWindow::FrontWindow(ModuleHandle module, const char* templateName) : window(nullptr), inFront(false) {
  LoadCommonControls();
  window = CreateDialogParamA(static_cast<HINSTANCE>(module), templateName, nullptr, FrontWindowProc, 0);
  if (window == nullptr) return;
  HWND shown = static_cast<HWND>(window);
  // The process's first ShowWindow takes the show state its starter asked
  // for (a shortcut set to "Minimized"): a minimised owner would leave the
  // prompt behind, so it is restored.
  ShowWindow(shown, SW_SHOWNORMAL);
  if (IsIconic(shown)) ShowWindow(shown, SW_RESTORE);
  // The player just started the Launcher or pressed one of its buttons, so
  // Windows normally lets it choose the foreground window; it may still
  // refuse (the player went on to another program meanwhile).
  inFront = SetForegroundWindow(shown) != FALSE;
  // Painted at once, before the first wait for the shell serves its
  // messages.
  UpdateWindow(shown);
}

void FrontWindow::AskForAttention() {
  if (window == nullptr) return;
  FLASHWINFO flash{};
  flash.cbSize = sizeof flash;
  flash.hwnd = static_cast<HWND>(window);
  // Until the window comes to the foreground; the return value is the
  // caption's former state, not a result.
  flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
  FlashWindowEx(&flash);
}

FrontWindow::~FrontWindow() {
  if (window != nullptr) DestroyWindow(static_cast<HWND>(window));
}

WaitCursor::WaitCursor() : previous(SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)))) {}  // IDC_WAIT
WaitCursor::~WaitCursor() { SetCursor(static_cast<HCURSOR>(previous)); }

namespace {

// The procedure the busy window had, while BusyWindow holds it (one at a
// time: the thread waits on one thing).
WNDPROC busyWindowProcedure = nullptr;

// Windows sends no WM_SETCURSOR while a window holds the mouse; Wine sends
// it to the holder all the same, and the window would put its own cursor
// back. The busy window answers it with the wait cursor.
LRESULT CALLBACK BusyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
    return TRUE;
  }
  return CallWindowProcA(busyWindowProcedure, window, message, wParam, lParam);
}

}  // namespace

// Disabling comes first: it cancels any capture (WM_CANCELMODE). The
// capture then keeps Windows from asking the window for its cursor
// (WM_SETCURSOR is sent only while no window holds the mouse), so the wait
// cursor stays while the thread serves messages.
BusyWindow::BusyWindow(WindowHandle owner) : window(nullptr), wasEnabled(false) {
  HWND root = owner != nullptr ? GetAncestor(static_cast<HWND>(owner), GA_ROOT) : nullptr;
  if (root == nullptr || busyWindowProcedure != nullptr) return;
  window = root;
  wasEnabled = !EnableWindow(root, FALSE);
  // Every window has a procedure: null back means the subclass was refused
  // and nothing needs putting back.
  busyWindowProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(root, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BusyProcedure)));
  SetCapture(root);
}

BusyWindow::~BusyWindow() {
  if (window == nullptr) return;
  HWND root = static_cast<HWND>(window);
  ReleaseCapture();
  // Put back only over our own procedure: one set on top of it since would
  // otherwise be cut out of the chain.
  if (busyWindowProcedure != nullptr &&
      GetWindowLongPtrA(root, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&BusyProcedure))
    SetWindowLongPtrA(root, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(busyWindowProcedure));
  busyWindowProcedure = nullptr;
  if (wasEnabled) EnableWindow(root, TRUE);
}

bool IsShiftHeld() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }

}  // namespace platform
