// tests/win32/options_dialog_fixture.h: creates the option dialogs from the
// Launcher's own templates, modeless and visible, with a settings store of
// their own, and reads their controls back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

// The text of a window or control.
inline std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

class OptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLauncherState();
    TheLauncher().instance = GetModuleHandleA(nullptr);
    // A key of the tests' own, so the Launcher's real settings stay as they are.
    ASSERT_TRUE(store.Open("Tarvo Tests", "Option Dialogs", "1.0", nullptr, platform::kRegistryCurrentUser, nullptr));
    for (const char* name : {"Save Commands", "Commands", "AdvOptSel", "3DCardSel"})
      RegDeleteValueA(reinterpret_cast<HKEY>(store.currentKey), name);
    TheLauncher().settings = &store;
  }
  void TearDown() override {
    if (dialog) DestroyWindow(dialog);
    TheLauncher().settings = nullptr;
    store.Close();
  }

  // Creates the dialog `name` with its registered procedure and shows it,
  // so that closing it (EndDialog hides a modeless dialog) can be seen.
  HWND Open(const char* name) {
    if (dialog) DestroyWindow(dialog);
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, platform::FindDialogProcedure(name), 0);
    if (dialog) ShowWindow(dialog, SW_SHOWNA);
    return dialog;
  }
  // What a click on the control sends.
  void Press(int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  bool Closed() const { return !IsWindowVisible(dialog); }

  bool Checked(int id) const { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
  void SetChecked(int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
  std::string Text(int id) const { return WindowText(GetDlgItem(dialog, id)); }

  std::optional<std::uint32_t> StoredNumber(const char* name) {
    DWORD type = 0, value = 0, size = sizeof value;
    if (RegQueryValueExA(reinterpret_cast<HKEY>(store.currentKey), name, nullptr, &type,
                         reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS || type != REG_DWORD)
      return std::nullopt;
    return value;
  }

  SettingsStore store;
  HWND dialog = nullptr;
};

// One control of a template: id (or -1 with its text), window class, text
// (null: not checked) and place in dialog units.
struct ControlLayout {
  int id;
  const char* windowClass;
  const char* text;
  int x, y, width, height;
};

// Checks every control of `layout` against the dialog: its class, text and
// place. Controls without an id are found by their text.
inline void ExpectLayout(HWND dialog, const ControlLayout* layout, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const ControlLayout& want = layout[i];
    SCOPED_TRACE(want.id != -1 ? std::to_string(want.id) : std::string(want.text));
    HWND control = nullptr;
    if (want.id != -1) {
      control = GetDlgItem(dialog, want.id);
    } else {
      for (HWND child = GetWindow(dialog, GW_CHILD); child && !control; child = GetWindow(child, GW_HWNDNEXT))
        if ((GetDlgCtrlID(child) & 0xFFFF) == 0xFFFF && WindowText(child) == want.text) control = child;
    }
    ASSERT_NE(control, nullptr) << "control missing";
    char windowClass[64] = {};
    GetClassNameA(control, windowClass, sizeof windowClass);
    EXPECT_STRCASEEQ(windowClass, want.windowClass);
    if (want.text) {
      EXPECT_EQ(WindowText(control), want.text);
    }
    // The dialog manager maps the place and the size each on its own, so the
    // far edge is rounded as place plus size.
    RECT expected = {want.x, want.y, want.width, want.height};
    MapDialogRect(dialog, &expected);
    expected.right += expected.left;
    expected.bottom += expected.top;
    RECT got;
    GetWindowRect(control, &got);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&got), 2);
    EXPECT_EQ(got.left, expected.left);
    EXPECT_EQ(got.top, expected.top);
    EXPECT_EQ(got.right, expected.right);
    EXPECT_EQ(got.bottom, expected.bottom);
  }
}

// The ids of the dialog's tab stops, in tab order from the first.
inline std::vector<int> TabOrder(HWND dialog) {
  std::vector<int> ids;
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  for (HWND item = first; item;) {
    ids.push_back(GetDlgCtrlID(item));
    item = GetNextDlgTabItem(dialog, item, FALSE);
    if (item == first || ids.size() > 64) break;
  }
  return ids;
}

// A size in dialog units, in the dialog's pixels.
inline SIZE DialogUnitsToPixels(HWND dialog, int width, int height) {
  RECT want = {0, 0, width, height};
  MapDialogRect(dialog, &want);
  return {want.right, want.bottom};
}
