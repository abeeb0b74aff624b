// tests/win32/control_names_test.cpp: the name a screen reader gives each
// list and edit box of the six dialog templates. Such a box has no caption
// of its own: the accessibility layer names it after the nearest static
// text before it in the template, looking back no further than the
// previous tab stop. The test reads each compiled template as the dialog
// manager does and looks back the same way.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/dialog_template.h"

namespace {

using dialog_template::Control;

// The label each box must be named after, as the template spells it.
struct Expected {
  const char* dialogName;
  DWORD id;
  const wchar_t* label;
};
const Expected kNames[] = {
    {"DISPLAY", 1034, L"Renderers:"},
    {"DISPLAY", 1032, L"Displays:"},
    {"DISPLAY", 1033, L"Resolutions:"},
    {"ADVANCED", 1042, L"Extra &parameters:"},
    {"ADV_HELP", 1070, L"Information:"},
    {"ADV_HELP", 1072, L"Advanced Option:"},
    {"ADV_3D", 1070, L"Information:"},
    {"ADV_3D", 1072, L"3D Cards && Chipsets:"},
};

const char* const kTemplates[] = {"TARVODEMO", "DISPLAY", "ADVANCED", "DETAIL", "ADV_HELP", "ADV_3D"};

bool NeedsALabel(const Control& control) {
  return control.Is(dialog_template::kListBox) || control.Is(dialog_template::kEdit);
}

// A static control that shows text (not a frame, a rectangle or a picture).
bool IsStaticText(const Control& control) {
  if (!control.Is(dialog_template::kStatic)) return false;
  DWORD type = control.style & SS_TYPEMASK;
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
         type == SS_LEFTNOWORDWRAP;
}

// What a screen reader names the box at `index` after: the nearest visible
// static text before it, unless a tab stop comes first. Says why when
// there is none.
std::wstring NameOf(const std::vector<Control>& controls, std::size_t index) {
  for (std::size_t i = index; i-- > 0;) {
    const Control& before = controls[i];
    if (!(before.style & WS_VISIBLE)) continue;
    if (IsStaticText(before)) return before.title.name;
    if (before.style & WS_TABSTOP) return L"<none: control " + std::to_wstring(before.id & 0xFFFF) + L" comes first>";
  }
  return L"<none: nothing before it>";
}

const wchar_t* ExpectedLabel(const char* dialogName, DWORD id) {
  for (const Expected& name : kNames)
    if (std::string(name.dialogName) == dialogName && name.id == id) return name.label;
  return nullptr;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST(ControlNamesTest, EveryListAndEditBoxFollowsItsOwnLabel) {
  int boxes = 0;
  for (const char* name : kTemplates) {
    SCOPED_TRACE(name);
    dialog_template::Template dialog = dialog_template::Read(name);
    ASSERT_TRUE(dialog.found);
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
      const Control& control = dialog.controls[i];
      if (!NeedsALabel(control)) continue;
      ++boxes;
      const wchar_t* label = ExpectedLabel(name, control.id);
      ASSERT_NE(label, nullptr) << "box " << control.id << " has no label in this test's table";
      EXPECT_EQ(Narrow(NameOf(dialog.controls, i)), Narrow(label)) << "box " << control.id;
    }
  }
  EXPECT_EQ(boxes, static_cast<int>(std::size(kNames))) << "a box of the table is missing from its template";
}

}  // namespace
