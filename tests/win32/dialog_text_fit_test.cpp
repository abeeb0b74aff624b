// tests/win32/dialog_text_fit_test.cpp: every text of every dialog template
// fits its control in the dialog's own font, so that nothing is cut off
// (texts are measured as the controls draw them: statics wrap at words,
// buttons and boxes keep one line).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialog_template.h"

namespace {

INT_PTR CALLBACK PlainDialog(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The room a check box or radio button leaves for its text.
int TextRoom(LONG style, int width) {
  LONG type = style & BS_TYPEMASK;
  bool box = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
             type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
  // The box and the gap after it are about a character and a half wide.
  return box ? width - GetSystemMetrics(SM_CXMENUCHECK) - 4 : width;
}

// Checks every text-bearing control of the dialog.
void ExpectTextsFit(HWND dialog) {
  HDC dc = GetDC(dialog);
  HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    std::string text = TextOf(control);
    if (text.empty()) continue;
    char windowClass[32] = {};
    GetClassNameA(control, windowClass, sizeof windowClass);
    LONG style = GetWindowLongA(control, GWL_STYLE);
    RECT client;
    GetClientRect(control, &client);
    RECT need = {0, 0, client.right, 0};
    if (lstrcmpiA(windowClass, "Static") == 0) {
      LONG type = style & SS_TYPEMASK;
      if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT) continue;
      DrawTextA(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
      EXPECT_LE(need.bottom, client.bottom)
          << "\"" << text << "\" needs " << need.bottom << " pixels of height, has " << client.bottom;
    } else if (lstrcmpiA(windowClass, "Button") == 0) {
      DrawTextA(dc, text.c_str(), -1, &need, DT_CALCRECT | DT_SINGLELINE);
      int room = (style & BS_TYPEMASK) == BS_GROUPBOX ? client.right : TextRoom(style, client.right);
      EXPECT_LE(need.right, room) << "\"" << text << "\" needs " << need.right << " pixels of width, has " << room;
    }
  }
  SelectObject(dc, previous);
  ReleaseDC(dialog, dc);
}

// Every dialog template of the Launcher.
constexpr const char* kTemplates[] = {"TARVODEMO", "DISPLAY", "ADVANCED", "DETAIL", "ADV_HELP", "ADV_3D", "STARTING"};

TEST(DialogTextFitTest, EveryTextFitsItsControl) {
  for (const char* name : kTemplates) {
    SCOPED_TRACE(name);
    // The templates alone: no procedure of the Launcher runs.
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, PlainDialog, 0);
    ASSERT_NE(dialog, nullptr);
    ExpectTextsFit(dialog);
    DestroyWindow(dialog);
  }
}

// "MS Sans Serif" is a bitmap font drawn for 96 and 120 dpi only: at other
// settings Windows takes the nearest size, and the texts stop growing with
// the layout. "MS Shell Dlg" with DS_SHELLFONT is the system's scalable
// dialog face (on Windows 9x, "MS Sans Serif" itself).
TEST(DialogTextFitTest, EveryTemplateUsesTheScalableShellFont) {
  for (const char* name : kTemplates) {
    SCOPED_TRACE(name);
    dialog_template::Template font = dialog_template::Read(name);
    ASSERT_TRUE(font.found);
    EXPECT_EQ(font.style & DS_SHELLFONT, static_cast<DWORD>(DS_SHELLFONT)) << "style 0x" << std::hex << font.style;
    EXPECT_EQ(font.points, 8);
    EXPECT_TRUE(font.face == L"MS Shell Dlg") << "the template asks for another face";
  }
}

}  // namespace
