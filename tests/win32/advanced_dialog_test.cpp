// tests/win32/advanced_dialog_test.cpp: the "ADVANCED" dialog created from
// the Launcher's template and driven with messages.
#include <string>

#include "options/advanced_options.h"
#include "options/switch_table.h"
#include "tests/win32/options_dialog_fixture.h"

namespace {

using AdvancedDialogTest = OptionsDialogTest;

// Expected id, window class, text and four layout numbers for each control, checked by
// ExpectLayout; -1 marks labels and group boxes, which have no id, and group boxes are of class
// Button. These labels differ from the help labels, for example "DirectX 6" here against
// "DirectX6" in the help.
const ControlLayout kAdvancedLayout[] = {
    {1050, "Button", "Disable sound", 16, 47, 120, 10},
    {1051, "Button", "Disable music", 16, 57, 120, 10},
    {1055, "Button", "Disable movies", 16, 67, 120, 10},
    {1056, "Button", "Disable light mapping", 16, 77, 120, 10},
    {1057, "Button", "Disable fog", 16, 87, 120, 10},
    {1061, "Button", "Disable line systems", 16, 97, 120, 10},
    {1063, "Button", "Disable model full brights", 16, 107, 120, 10},
    {1059, "Button", "Disable DirectX 6 commands", 16, 117, 120, 10},
    {1065, "Button", "Disable joysticks", 16, 127, 120, 10},
    {1052, "Button", "Enable optimized surfaces", 164, 47, 120, 10},
    {1060, "Button", "Enable poly gap fixing (slower)", 164, 57, 120, 10},
    {1058, "Button", "Enable triple buffering", 164, 67, 120, 10},
    {1062, "Button", "Enable mipmap sharpening", 164, 77, 120, 10},
    {1064, "Button", "Enable software pixel doubling", 164, 87, 120, 10},
    {1054, "Button", "Restore factory default settings", 164, 137, 120, 10},
    {-1, "Static", "Extra &parameters:", 15, 178, 64, 8},
    {1042, "Edit", "", 80, 175, 205, 14},
    {1043, "Button", "Always specify these command-line parameters", 15, 191, 270, 10},
    {1066, "Button", "&3D Cards...", 26, 219, 50, 14},
    {1, "Button", "OK", 92, 219, 50, 14},
    {2, "Button", "Cancel", 158, 219, 50, 14},
    {1069, "Button", "&Help", 224, 219, 50, 14},
    {-1, "Button", "Disable", 7, 32, 138, 120},
    {-1, "Button", "Command-Line", 7, 160, 286, 45},
    {-1, "Button", "Enable", 155, 32, 138, 80},
    {-1, "Button", "Restore", 155, 122, 138, 30},
    {-1, "Static",
     "WARNING!  Some of the advanced options may cause the game to run worse (or not at all) on your particular "
     "system configuration.  Click the Help button for more info.",
     7, 7, 286, 20},
};

TEST_F(AdvancedDialogTest, TemplateHasEveryControlInPlaceAndInTabOrder) {
  ASSERT_NE(Open("ADVANCED"), nullptr);
  EXPECT_EQ(WindowText(dialog), "Tarvo Demo Advanced Options");
  RECT client;
  GetClientRect(dialog, &client);
  // The client area must equal 300 by 240 dialog units converted for this dialog's own font, so
  // the check holds at any display scale.
  SIZE size = DialogUnitsToPixels(dialog, 300, 240);
  EXPECT_EQ(client.right, size.cx);
  EXPECT_EQ(client.bottom, size.cy);
  ExpectLayout(dialog, kAdvancedLayout, std::size(kAdvancedLayout));

  // Goes down the left column and then the right one, unlike kSwitches: fog (1057) comes before
  // DirectX 6 commands (1059) here. Only the 21 controls with ids appear.
  const std::vector<int> tabOrder = {1050, 1051, 1055, 1056, 1057, 1061, 1063, 1059, 1065, 1052, 1060,
                                     1058, 1062, 1064, 1054, 1042, 1043, 1066, 1, 2, 1069};
  EXPECT_EQ(TabOrder(dialog), tabOrder);
  // The low four style bits give the button type; OK must be the default push button.
  EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
  EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, 1042), GWL_STYLE) & ES_AUTOHSCROLL);
  // The edit box's type bits are 0, while the "Always" box and the Restore box must be automatic
  // check boxes like the switches.
  for (int id : {1042, 1043, 1054})
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, id), GWL_STYLE) & 0xF,
              id == 1042 ? 0 : BS_AUTOCHECKBOX) << id;
}

// Each switch of the table is an automatic check box of the template, with
// its label.
TEST_F(AdvancedDialogTest, SwitchTableMatchesTheCheckBoxes) {
  // Listed in kSwitches row order, not in template order, so row i of the table is tied to the
  // text of its own check box.
  const struct {
    int control;
    const char* label;
  } labels[] = {
      {1050, "Disable sound"},
      {1051, "Disable music"},
      {1055, "Disable movies"},
      {1056, "Disable light mapping"},
      {1059, "Disable DirectX 6 commands"},
      {1057, "Disable fog"},
      {1061, "Disable line systems"},
      {1063, "Disable model full brights"},
      {1065, "Disable joysticks"},
      {1052, "Enable optimized surfaces"},
      {1058, "Enable triple buffering"},
      {1060, "Enable poly gap fixing (slower)"},
      {1062, "Enable mipmap sharpening"},
      {1064, "Enable software pixel doubling"},
      {1054, "Restore factory default settings"},
  };
  ASSERT_NE(Open("ADVANCED"), nullptr);
  for (int i = 0; i < kSwitchCount; ++i) {
    const int control = kSwitches[i].control;
    EXPECT_EQ(control, labels[i].control) << "row " << i;
    EXPECT_EQ(Text(control), labels[i].label) << control;
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, control), GWL_STYLE) & 0xF, BS_AUTOCHECKBOX) << control;
  }
}

TEST_F(AdvancedDialogTest, BoxesOpenOnTheStoredSwitchesAndOkKeepsOnlyZeroOrOne) {
  // Every other switch on, with values other than 1 among them.
  LauncherState& state = TheLauncher();
  // Even rows are on and odd rows are off; row 0 holds 7, which shows that any nonzero value ticks
  // its box.
  for (int i = 0; i < kSwitchCount; ++i) state.*kSwitches[i].field = (i % 2 == 0) ? (i == 0 ? 7u : 1u) : 0u;
  ASSERT_NE(Open("ADVANCED"), nullptr);
  for (int i = 0; i < kSwitchCount; ++i)
    EXPECT_EQ(Checked(kSwitches[i].control), i % 2 == 0) << kSwitches[i].control;

  // Flip every box, then OK.
  for (const SwitchInfo& info : kSwitches) SetChecked(info.control, !Checked(info.control));
  // OK writes each box back, so after the flip the even rows are 0 and the odd rows are 1.
  Press(IDOK);
  EXPECT_TRUE(Closed());
  for (int i = 0; i < kSwitchCount; ++i)
    EXPECT_EQ(state.*kSwitches[i].field, i % 2 == 0 ? 0u : 1u) << kSwitches[i].control;

  // Unchanged boxes: a 7 comes back as 1.
  state.disableSound = 7;
  ASSERT_NE(Open("ADVANCED"), nullptr);
  Press(IDOK);
  // OK stores the state of the box, not the old value, so an untouched 7 comes back as 1.
  EXPECT_EQ(state.disableSound, 1u);
}

TEST_F(AdvancedDialogTest, CancelTakesNothing) {
  LauncherState& state = TheLauncher();
  // The 7 must survive Cancel unchanged, while every other switch stays 0 even though all boxes
  // were flipped.
  state.disableFog = 7;
  state.extraParams = "+kept 1";
  ASSERT_NE(Open("ADVANCED"), nullptr);
  for (const SwitchInfo& info : kSwitches) SetChecked(info.control, !Checked(info.control));
  SetDlgItemTextA(dialog, kExtraParamsEdit, "+typed 1");
  SetChecked(kAlwaysExtraParamsBox, true);
  Press(IDCANCEL);
  EXPECT_TRUE(Closed());
  for (const SwitchInfo& info : kSwitches)
    EXPECT_EQ(state.*info.field, info.field == &LauncherState::disableFog ? 7u : 0u) << info.control;
  EXPECT_EQ(state.extraParams, "+kept 1");
  EXPECT_EQ(state.alwaysExtraParams, 0u);
  // Nullopt means Cancel wrote nothing to the store.
  EXPECT_EQ(StoredNumber("Save Commands"), std::nullopt);
}

TEST_F(AdvancedDialogTest, OnlyClicksAct) {
  ASSERT_NE(Open("ADVANCED"), nullptr);
  SetChecked(1050, true);
  // The same ids with other notification codes, as the edit box sends them.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, EN_CHANGE), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, EN_SETFOCUS), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kExtraParamsEdit, EN_CHANGE), 0);
  EXPECT_FALSE(Closed());
  EXPECT_EQ(TheLauncher().disableSound, 0u);
}

TEST_F(AdvancedDialogTest, OpeningShowsTheTextOfThisRunWhileTheFlagIsClear) {
  TheLauncher().extraParams = "+typed 1";
  // With "Save Commands" unset, opening the dialog does not read this value, and the box shows
  // this run's text instead.
  store.SetString("Commands", "+stored 1");  // left over, unread while the flag is clear
  ASSERT_NE(Open("ADVANCED"), nullptr);
  EXPECT_FALSE(Checked(kAlwaysExtraParamsBox));
  EXPECT_EQ(Text(kExtraParamsEdit), "+typed 1");
}

TEST_F(AdvancedDialogTest, OpeningWithTheFlagSetReloadsTheStoredText) {
  TheLauncher().extraParams = "+typed 1";
  store.SetInt("Save Commands", 1);
  store.SetString("Commands", "+stored 1");
  ASSERT_NE(Open("ADVANCED"), nullptr);
  EXPECT_TRUE(Checked(kAlwaysExtraParamsBox));
  EXPECT_EQ(Text(kExtraParamsEdit), "+stored 1");
  Press(IDCANCEL);
  // Opening with the flag set replaces extraParams itself, so the stored text stays in force even
  // after Cancel.
  EXPECT_EQ(TheLauncher().extraParams, "+stored 1") << "the reload stays after Cancel";
}

TEST_F(AdvancedDialogTest, TheBoxRefusesTypingPast254Characters) {
  ASSERT_NE(Open("ADVANCED"), nullptr);
  HWND box = GetDlgItem(dialog, kExtraParamsEdit);
  // 254 characters plus the terminator make the 255 bytes that OK stores, as checked further down.
  EXPECT_EQ(SendMessageA(box, EM_GETLIMITTEXT, 0, 0), 254);
  // An edit control drops typed characters past its limit, so 46 of the 300 are lost.
  for (int typed = 0; typed < 300; ++typed) SendMessageA(box, WM_CHAR, 'k', 1);
  EXPECT_EQ(Text(kExtraParamsEdit), std::string(254, 'k'));
  Press(IDOK);
  EXPECT_EQ(TheLauncher().extraParams, std::string(254, 'k')) << "what was shown is what is kept";
}

TEST_F(AdvancedDialogTest, OkTakesAtMost254CharactersAndStoresThemWhenAskedTo) {
  ASSERT_NE(Open("ADVANCED"), nullptr);
  // A text set by a program is not held to the limit; OK still keeps only
  // what fits.
  SetDlgItemTextA(dialog, kExtraParamsEdit, std::string(300, 'q').c_str());
  // The limit applies only to typing; a text set by the program goes in whole, so OK itself must
  // cut it to 254.
  EXPECT_EQ(Text(kExtraParamsEdit).size(), 300u);
  SetChecked(kAlwaysExtraParamsBox, true);
  Press(IDOK);
  EXPECT_EQ(TheLauncher().extraParams, std::string(254, 'q'));
  EXPECT_EQ(TheLauncher().alwaysExtraParams, 1u);
  EXPECT_EQ(StoredNumber("Save Commands"), std::optional<std::uint32_t>(1));
  char stored[400] = {};
  DWORD size = sizeof stored;
  // Reads the raw value from the fixture's current key to see exactly how many bytes were written.
  ASSERT_EQ(RegQueryValueExA(reinterpret_cast<HKEY>(store.currentKey), "Commands", nullptr, nullptr,
                             reinterpret_cast<BYTE*>(stored), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(size, 255u) << "254 characters and the terminator";

  // Opening again reloads what OK stored, all 254 characters of it.
  TheLauncher().extraParams.clear();
  ASSERT_NE(Open("ADVANCED"), nullptr);
  EXPECT_EQ(Text(kExtraParamsEdit), std::string(254, 'q'));
  Press(IDCANCEL);
  EXPECT_EQ(TheLauncher().extraParams, std::string(254, 'q'));

  // Clearing the box later keeps the old text stored but stops saving it.
  ASSERT_NE(Open("ADVANCED"), nullptr);
  SetDlgItemTextA(dialog, kExtraParamsEdit, "+short 1");
  SetChecked(kAlwaysExtraParamsBox, false);
  Press(IDOK);
  EXPECT_EQ(TheLauncher().extraParams, "+short 1");
  // The flag goes back to 0, and the old "Commands" value is not rewritten with the new text.
  EXPECT_EQ(StoredNumber("Save Commands"), std::optional<std::uint32_t>(0));
}

// What another program may have written: the text with or without its
// terminator. Everything OK could have stored comes back; a longer text
// stays out whole.
TEST_F(AdvancedDialogTest, AStoredTextComesBackWithOrWithoutItsTerminatorUpToWhatOkStores) {
  // Each case stores raw bytes: up to 254 characters come back with or without a terminator, and
  // 255 or more are refused whole and leave the box empty instead of being cut.
  const struct {
    const char* what;
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"254 characters with the terminator", std::string(254, 'u') + '\0', std::string(254, 'u')},
      {"254 characters without it", std::string(254, 'u'), std::string(254, 'u')},
      {"253 characters without it", std::string(253, 'u'), std::string(253, 'u')},
      {"255 characters with the terminator", std::string(255, 'u') + '\0', ""},
      {"255 characters without it", std::string(255, 'u'), ""},
      {"600 characters", std::string(600, 'u') + '\0', ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HKEY key = reinterpret_cast<HKEY>(store.currentKey);
    // A REG_DWORD value takes exactly 4 bytes.
    DWORD save = 1;
    ASSERT_EQ(RegSetValueExA(key, "Save Commands", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&save), 4),
              ERROR_SUCCESS);
    // Writes the exact byte count, so the cases without a trailing '\0' store no terminator.
    ASSERT_EQ(RegSetValueExA(key, "Commands", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.bytes.data()),
                             static_cast<DWORD>(c.bytes.size())),
              ERROR_SUCCESS);
    // Any text set here must be replaced on opening; an empty box then shows that a too-long
    // stored text was refused, not skipped.
    TheLauncher().extraParams = "typed earlier";
    ASSERT_NE(Open("ADVANCED"), nullptr);
    EXPECT_EQ(Text(kExtraParamsEdit), c.shown);
    // Cancel closes the dialog, so the next case opens a fresh one.
    Press(IDCANCEL);
  }
}

// The information dialogs run modally, owned by the Advanced dialog, which
// stays open. A thread timer, served by their modal loop, notes each one
// and closes it.
struct NestedDialogSeen {
  std::string caption;
  HWND owner = nullptr;
};
// A global, because the thread timer callback gets no user pointer; each case clears it before
// pressing.
NestedDialogSeen seen;

// The nested modal loop dispatches this thread timer. It looks for a visible dialog of the
// standard dialog class (#32770) with either caption. If it finds one, it kills the timer so the
// timer fires only once, notes the caption and owner, and posts Cancel so the nested loop ends and
// Press returns.
void CALLBACK CloseNestedDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  for (const char* caption : {"Advanced Options - Help", "Advanced Options - 3D Cards"}) {
    HWND nested = FindWindowA("#32770", caption);
    // Until the nested dialog is visible, nothing is done and the next tick tries again.
    if (nested && IsWindowVisible(nested)) {
      KillTimer(nullptr, timer);
      seen = {caption, GetWindow(nested, GW_OWNER)};
      PostMessageA(nested, WM_COMMAND, IDCANCEL, 0);
      return;
    }
  }
}

TEST_F(AdvancedDialogTest, HelpAndCardButtonsOpenTheInformationDialogsOnTop) {
  ASSERT_NE(Open("ADVANCED"), nullptr);
  const struct {
    int button;
    const char* caption;
  } cases[] = {{kOptionHelpButton, "Advanced Options - Help"}, {kCardInfoButton, "Advanced Options - 3D Cards"}};
  for (const auto& c : cases) {
    seen = {};
    // A null window with id 0 makes the system pick a new timer id; the timer fires every 100 ms
    // until the nested dialog shows.
    UINT_PTR timer = SetTimer(nullptr, 0, 100, CloseNestedDialog);
    Press(c.button);  // returns when the nested dialog has ended
    // Killed here as well, in case no nested dialog ever appeared, so no timer carries over into
    // the next case.
    KillTimer(nullptr, timer);
    EXPECT_EQ(seen.caption, c.caption);
    // The information dialog must be owned by the Advanced dialog, which keeps it on top.
    EXPECT_EQ(seen.owner, dialog);
    EXPECT_FALSE(Closed()) << "the Advanced dialog stays open";
  }
}

}  // namespace
