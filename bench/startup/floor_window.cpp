// bench/startup/floor_window.cpp: the floor of the window path. It does only
// what no launcher can skip before its window is up: open the settings key
// and show a dialog of the main window's template (linked from the same
// resources), which ends on any command, and draw the 320 x 240 8-bit
// picture into the template's frame with its palette selected and realized.
// The picture is drawn straight from its resource, the cheapest way there
// is: no copy of the pixels, no bitmap object, the palette made once.
#include <windows.h>

namespace {

constexpr int kPictureFrame = 1003;

// Everything the painting needs, made when the dialog is set up.
struct Picture {
  HPALETTE palette = nullptr;
  const BITMAPINFO* info = nullptr;  // the bitmap resource: header, colour table, pixels
  const void* pixels = nullptr;
  RECT frame{};
};
Picture picture;

const void* ResourceData(HINSTANCE instance, const char* name, const char* type, DWORD* size) {
  HRSRC found = FindResourceA(instance, name, type);
  HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
  if (loaded == nullptr) return nullptr;
  *size = SizeofResource(instance, found);
  return LockResource(loaded);
}

// The palette resource is 256 red, green, blue triples.
HPALETTE CreatePictureColors(HINSTANCE instance) {
  DWORD size = 0;
  auto* triples = static_cast<const BYTE*>(ResourceData(instance, "TARVO", "PALETTE", &size));
  if (triples == nullptr || size < 256 * 3) return nullptr;
  struct {
    WORD version = 0x300;
    WORD entryCount = 256;
    PALETTEENTRY entries[256];
  } colors;
  for (int i = 0; i < 256; ++i) colors.entries[i] = {triples[3 * i], triples[3 * i + 1], triples[3 * i + 2], 0};
  return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&colors));
}

void LoadPicture(HWND window) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  picture.palette = CreatePictureColors(instance);
  DWORD size = 0;
  picture.info = static_cast<const BITMAPINFO*>(ResourceData(instance, "TARVO", RT_BITMAP, &size));
  if (picture.info != nullptr)
    picture.pixels = reinterpret_cast<const BYTE*>(picture.info) + picture.info->bmiHeader.biSize + 256 * 4;
  // One pixel inside the frame's outer size, as the Launcher draws it.
  HWND frame = GetDlgItem(window, kPictureFrame);
  if (frame != nullptr && GetWindowRect(frame, &picture.frame)) {
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&picture.frame), 2);
    picture.frame.right -= 1;
    picture.frame.bottom -= 1;
  }
}

void DrawPicture(HWND window) {
  if (picture.palette == nullptr || picture.info == nullptr) return;
  HDC context = GetDC(window);
  HPALETTE previous = SelectPalette(context, picture.palette, FALSE);
  RealizePalette(context);
  SetStretchBltMode(context, COLORONCOLOR);
  const RECT& frame = picture.frame;
  StretchDIBits(context, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, 0, 0,
                picture.info->bmiHeader.biWidth, picture.info->bmiHeader.biHeight, picture.pixels, picture.info,
                DIB_RGB_COLORS, SRCCOPY);
  SelectPalette(context, previous, FALSE);
  ReleaseDC(window, context);
}

INT_PTR CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      LoadPicture(window);
      return TRUE;
    case WM_PAINT:
      DrawPicture(window);
      return FALSE;  // the dialog's own painting follows
    case WM_COMMAND:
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
  if (picture.palette != nullptr) DeleteObject(picture.palette);
  RegCloseKey(key);
  return 1;
}
