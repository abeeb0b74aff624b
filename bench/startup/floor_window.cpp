// bench/startup/floor_window.cpp: the floor of the window path. It does only
// what no launcher can skip before its window is up: open the settings key
// and show a dialog of the main window's template (linked from the same
// resources), which ends on any command.
#include <windows.h>

namespace {

INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) return TRUE;
  if (message == WM_COMMAND) {
    EndDialog(window, static_cast<INT_PTR>(LOWORD(wParam)));
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Corvath Productions\\Tarvo Demo\\1.0", 0, nullptr,
                      REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS)
    return 0;
  DialogBoxParamA(instance, "TARVODEMO", nullptr, FloorProc, 0);
  RegCloseKey(key);
  return 1;
}
