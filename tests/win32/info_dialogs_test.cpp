// tests/win32/info_dialogs_test.cpp: the option-help "ADV_HELP" and 3D-card
// "ADV_3D" dialogs created from the Launcher's templates, their lists, their
// remembered positions and the texts they show.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "options/info_entries.h"
#include "options/info_text.h"
#include "resources/links.h"
#include "tests/win32/options_dialog_fixture.h"

namespace {

// One row of the information list as read back: the label the player sees and the row's item data,
// which the tests use as the string-table id of the text that row brings up.
struct ListedEntry {
  std::string label;
  unsigned stringId;
};

// Helpers over the fixture's `dialog`; they mean something only after Open has returned a window.
class InfoDialogsTest : public OptionsDialogTest {
 protected:
  HWND List() const { return GetDlgItem(dialog, kInfoList); }
  // Rows come back in list order, which for a sorted list is the sorted order rather than the
  // order they were added in. Each label must fit in 127 characters plus its terminator.
  std::vector<ListedEntry> Listed() const {
    std::vector<ListedEntry> entries;
    // LB_GETCOUNT gives LB_ERR (-1) when it fails, so the loop then runs zero times and an empty
    // vector comes back.
    int count = static_cast<int>(SendMessageA(List(), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char label[128] = {};
      SendMessageA(List(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(label));
      // The item data is read as an unsigned string id, so a row added without data reads back as
      // 0.
      entries.push_back({label, static_cast<unsigned>(SendMessageA(List(), LB_GETITEMDATA, i, 0))});
    }
    return entries;
  }
  // LB_ERR (-1) when no row is selected, as the past-the-end test expects.
  int Selected() const { return static_cast<int>(SendMessageA(List(), LB_GETCURSEL, 0, 0)); }
  // What the player's pick does: the list selects and reports the change.
  void Pick(int position) {
    // LB_SETCURSEL changes the selection without sending LBN_SELCHANGE, so the next line sends the
    // WM_COMMAND the list would send on a click. Without it the text box would keep its old text.
    SendMessageA(List(), LB_SETCURSEL, position, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kInfoList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(List()));
  }
  // The information box's current text, with the CR LF pairs it actually holds.
  std::string Shown() const { return Text(kInfoTextBox); }
};

// LoadStringA returns 0 for an id the table lacks, which gives an empty string here. The length is
// clamped so that a negative return can never build a string.
std::string ResourceString(unsigned id) {
  char text[kInfoLoadCapacity] = {};
  int length = LoadStringA(GetModuleHandleA(nullptr), id, text, sizeof text);
  return std::string(text, static_cast<std::size_t>(length > 0 ? length : 0));
}

// The text of string `id` as the information box must show it.
std::string AsShown(unsigned id) {
  // Adds '\r' before each '\n', because a multiline edit box breaks lines only at CR LF; for
  // example "Title\n\nText" becomes "Title\r\n\r\nText".
  std::string shown;
  for (char c : ResourceString(id)) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

// The dialog manager turns an edit box's or list's border into a sunken
// client edge.
bool HasBorder(HWND control) {
  // Either bit counts as a border.
  return (GetWindowLongA(control, GWL_STYLE) & WS_BORDER) || (GetWindowLongA(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

// These two let EXPECT_EQ compare whole vectors of rows and print a failing row as its quoted
// label and id; GoogleTest finds PrintTo by argument-dependent lookup in this namespace.
bool operator==(const ListedEntry& a, const ListedEntry& b) { return a.label == b.label && a.stringId == b.stringId; }
void PrintTo(const ListedEntry& e, std::ostream* out) { *out << '"' << e.label << "\" " << e.stringId; }

// The help list is not sorted, so its rows keep the order they were added in, with ids running 38
// to 53 in turn. The trailing space in "Disable movies " is part of the label and must match.
TEST_F(InfoDialogsTest, OptionHelpListsInAddingOrder) {
  ASSERT_NE(Open("ADV_HELP"), nullptr);
  const std::vector<ListedEntry> expected = {
      {"Disable sound", 38}, {"Disable music", 39}, {"Disable movies ", 40},
      {"Disable light mapping", 41}, {"Disable fog", 42}, {"Disable line systems", 43},
      {"Disable model full brights", 44}, {"Disable DirectX6 commands", 45}, {"Disable joysticks", 46},
      {"Enable optimized surface", 47}, {"Enable poly gap fixing", 48}, {"Enable triple buffering", 49},
      {"Enable mipmap sharpening", 50}, {"Enable software pixel doubling", 51},
      {"Restore factory defaults", 52}, {"Command-line", 53}};
  EXPECT_EQ(Listed(), expected);
}

// LBS_SORT reorders the labels, and each row's item data moves with its label, so the ids end up
// out of order. For example, "3DFX Banshee" (23) comes before "3DFX Voodoo1" (21). Ids 30 and 33
// are not used.
TEST_F(InfoDialogsTest, CardListIsSortedAndEachEntryKeepsItsOwnNote) {
  ASSERT_NE(Open("ADV_3D"), nullptr);
  const std::vector<ListedEntry> expected = {
      {"3DFX Banshee", 23}, {"3DFX Voodoo1", 21}, {"3DFX Voodoo2", 22}, {"3DLabs Permedia2", 29},
      {"ATI Rage Pro", 28}, {"Intel i740", 24}, {"Matrox G200", 25}, {"Matrox M3D", 35},
      {"Matrox MGA", 36}, {"nVidia Riva 128", 27}, {"nVidia Riva TNT", 26}, {"Rendition V1000", 37},
      {"Rendition V2x00", 31}, {"S3 Savage", 32}, {"S3 Virge", 34}};
  EXPECT_EQ(Listed(), expected);
}

// With no position stored, row 0 is selected: 38 in the help list and 23 (Banshee, first after
// sorting) in the card list. The non-empty check stops a missing string from passing as two empty
// texts.
TEST_F(InfoDialogsTest, FirstOpeningsSelectTheFirstEntryAndShowItsText) {
  const struct {
    const char* dialogName;
    unsigned stringId;
  } cases[] = {{"ADV_HELP", 38}, {"ADV_3D", 23}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dialogName);
    ASSERT_NE(Open(c.dialogName), nullptr);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Shown(), AsShown(c.stringId));
    EXPECT_FALSE(Shown().empty());
  }
}

// Row 7 of the sorted card list is Matrox M3D, id 35. Close writes only "3DCardSel", so
// "AdvOptSel" stays absent. Row 12 of the help list is "Enable mipmap sharpening", id 50.
TEST_F(InfoDialogsTest, CloseStoresTheShownPositionAndTheNextOpeningRestoresIt) {
  ASSERT_NE(Open("ADV_3D"), nullptr);
  Pick(7);
  EXPECT_EQ(Shown(), AsShown(35)) << "Matrox M3D";
  Press(IDOK);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(StoredNumber("3DCardSel"), std::optional<std::uint32_t>(7));
  EXPECT_EQ(StoredNumber("AdvOptSel"), std::nullopt);

  ASSERT_NE(Open("ADV_3D"), nullptr);
  EXPECT_EQ(Selected(), 7);
  EXPECT_EQ(Shown(), AsShown(35));

  store.SetInt("AdvOptSel", 12);
  ASSERT_NE(Open("ADV_HELP"), nullptr);
  EXPECT_EQ(Selected(), 12);
  EXPECT_EQ(Shown(), AsShown(50));
}

// The stored 3 survives a pick of row 9 ("Enable optimized surface", id 47) that is then
// cancelled.
TEST_F(InfoDialogsTest, EscapeStoresNothing) {
  store.SetInt("AdvOptSel", 3);
  ASSERT_NE(Open("ADV_HELP"), nullptr);
  Pick(9);
  EXPECT_EQ(Shown(), AsShown(47));
  Press(IDCANCEL);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(StoredNumber("AdvOptSel"), std::optional<std::uint32_t>(3));
}

// The card list has 15 rows, so a stored 40 selects nothing and leaves the box empty. Closing with
// no selection then stores 0 under "3DCardSel", and the help dialog's 12 is left alone.
TEST_F(InfoDialogsTest, StoredPositionPastTheEndSelectsNothing) {
  // The option help showed an entry earlier in this run.
  ASSERT_NE(Open("ADV_HELP"), nullptr);
  Pick(12);
  Press(IDOK);
  store.SetInt("3DCardSel", 40);
  ASSERT_NE(Open("ADV_3D"), nullptr);
  EXPECT_EQ(Selected(), LB_ERR);
  EXPECT_EQ(Shown(), "");
  // Close keeps this dialog's own last position, never the option help's.
  Press(IDOK);
  EXPECT_EQ(StoredNumber("3DCardSel"), std::optional<std::uint32_t>(0));
  EXPECT_EQ(StoredNumber("AdvOptSel"), std::optional<std::uint32_t>(12));
}

TEST_F(InfoDialogsTest, EveryLineFeedArrivesAsALineBreak) {
  ASSERT_NE(Open("ADV_3D"), nullptr);
  // All 15 card rows are visited. For each, the shown length must equal the note's length plus one
  // per line feed; for example, a 500-character note with 10 line feeds shows 510 characters.
  for (int position = 0; position < 15; ++position) {
    Pick(position);
    const std::string note = ResourceString(static_cast<unsigned>(SendMessageA(List(), LB_GETITEMDATA, position, 0)));
    const std::string shown = Shown();
    // With no line feed, find gives npos and the whole note becomes the trace label.
    SCOPED_TRACE(note.substr(0, note.find('\n')));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.size(), note.size() + static_cast<std::size_t>(std::count(note.begin(), note.end(), '\n')));
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i] == '\n') {
        ASSERT_TRUE(i > 0 && shown[i - 1] == '\r') << "bare line feed at " << i;
      }
  }
}

TEST_F(InfoDialogsTest, TemplatesHaveEveryControlInPlaceAndInTabOrder) {
  // The dialog's caption, its client size in dialog units and each control's place and text are
  // compared against what Windows built from the template; "&&" shows as one literal ampersand and
  // "&Close" makes C the mnemonic.
  const ControlLayout help[] = {
      {1, "Button", "&Close", 145, 179, 50, 14},
      {1070, "Edit", nullptr, 133, 37, 200, 100},
      {1072, "ListBox", "", 7, 37, 115, 100},
      {-1, "Static", "Advanced Option:", 7, 25, 90, 8},
      {-1, "Static", "Information:", 133, 25, 200, 8},
      {-1, "Static",
       "Click on an advanced option more information.  For more info, please visit " TARVO_GAME_HOME_PAGE, 7, 7,
       326, 16},
      {-1, "Static",
       "The Advanced Options are designed for advanced users and trouble-shooting only.  Some of the advanced "
       "options may cause the game to run worse (or not at all) on your particular system configuration.",
       7, 142, 326, 30},
  };
  const ControlLayout cards[] = {
      {1, "Button", "&Close", 145, 169, 50, 14},
      {1070, "Edit", nullptr, 108, 37, 225, 120},
      {1072, "ListBox", "", 7, 37, 90, 120},
      {-1, "Static", "3D Cards && Chipsets:", 7, 25, 90, 8},
      {-1, "Static", "Information:", 108, 25, 225, 8},
      {-1, "Static",
       "Click on a 3D card or chipset for more information.  For more info, please visit " TARVO_MAKER_DRIVERS_PAGE,
       7, 7, 326, 16},
  };
  const struct {
    const char* name;
    const char* caption;
    int width, height;
    const ControlLayout* layout;
    std::size_t count;
    bool sorted;
  } cases[] = {{"ADV_HELP", "Advanced Options - Help", 340, 200, help, std::size(help), false},
               {"ADV_3D", "Advanced Options - 3D Cards", 340, 190, cards, std::size(cards), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(c.name), nullptr);
    EXPECT_EQ(WindowText(dialog), c.caption);
    RECT client;
    GetClientRect(dialog, &client);
    SIZE size = DialogUnitsToPixels(dialog, c.width, c.height);
    EXPECT_EQ(client.right, size.cx);
    EXPECT_EQ(client.bottom, size.cy);
    ExpectLayout(dialog, c.layout, c.count);
    EXPECT_EQ(TabOrder(dialog), (std::vector<int>{1, kInfoTextBox, kInfoList}));
    // The low four style bits hold a button's kind; BS_DEFPUSHBUTTON makes Close the button that
    // Enter presses.
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & 0xF, BS_DEFPUSHBUTTON);
    LONG box = GetWindowLongA(GetDlgItem(dialog, kInfoTextBox), GWL_STYLE);
    // Masking first and then comparing with the full mask requires all three bits to be set, not
    // just one of them.
    EXPECT_EQ(box & (ES_MULTILINE | ES_READONLY | WS_VSCROLL), ES_MULTILINE | ES_READONLY | WS_VSCROLL);
    EXPECT_TRUE(HasBorder(GetDlgItem(dialog, kInfoTextBox)));
    LONG list = GetWindowLongA(List(), GWL_STYLE);
    // Without LBS_NOTIFY the list would send no LBN_SELCHANGE and the box would never follow a
    // pick. LBS_NOINTEGRALHEIGHT keeps the list at its template height instead of shrinking it to
    // whole rows.
    EXPECT_EQ(list & (LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL), LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL);
    EXPECT_TRUE(HasBorder(List()));
    // Only the card list may sort; sorting the help list would break its adding order.
    EXPECT_EQ((list & LBS_SORT) == LBS_SORT, c.sorted);
  }
}

}  // namespace
