// tests/unit/info_list_test.cpp: filling the information dialogs' lists and
// reading the selected entry's text, on the host's list boxes.
#include "options/info_list.h"

#include <string>
#include <vector>

#include "options/info_text.h"
#include "platform/host/host_list_box.h"
#include "platform/list_box.h"
#include "tests/unit/options_settings_fixture.h"

namespace {

// Label and item data compared as a pair, so a text attached to the wrong label fails the
// comparison.
struct Item {
  std::string label;
  std::intptr_t stringId;
  bool operator==(const Item& other) const { return label == other.label && stringId == other.stringId; }
};

// Copies each host list item's text and data in the order the list now holds them.
std::vector<Item> Items(const host::ListBox& list) {
  std::vector<Item> items;
  for (const auto& item : list.items) items.push_back({item.text, item.data});
  return items;
}

// Each string ID from 21 to 53 holds "note <id>" and a second line, so a shown text reveals which
// ID it came from, and its line feed must come back as a carriage return plus line feed.
class InfoListTest : public OptionsSettingsTest {
 protected:
  void SetUp() override {
    OptionsSettingsTest::SetUp();
    cards.sorted = true;  // as the "ADV_3D" template makes it
    for (unsigned id = 21; id <= 53; ++id) host::PutString(id, "note " + std::to_string(id) + "\nline two");
  }
  host::ListBox help, cards;
};

// The unsorted help list keeps the entry order, and each item carries its own entry's stringId.
TEST_F(InfoListTest, EachItemCarriesItsEntrysTextWhereverTheListPutsIt) {
  ASSERT_EQ(FillInfoList(&help, kOptionHelpInfo), 1);
  ASSERT_EQ(help.items.size(), static_cast<std::size_t>(kOptionHelpInfo.entryCount));
  for (int i = 0; i < kOptionHelpInfo.entryCount; ++i) {
    EXPECT_EQ(Items(help)[i], (Item{kOptionHelpInfo.entries[i].label, kOptionHelpInfo.entries[i].stringId}));
  }

  // The card list sorts its labels: each note must follow its label, not
  // the adding order.
  ASSERT_EQ(FillInfoList(&cards, kCardInfo), 1);
  // Sorted by label with lower-case initials placed among the others, and each label still carries
  // the ID it was added with, however far it moved.
  const std::vector<Item> sorted = {
      {"3DFX Banshee", 23}, {"3DFX Voodoo1", 21}, {"3DFX Voodoo2", 22}, {"3DLabs Permedia2", 29},
      {"ATI Rage Pro", 28}, {"Intel i740", 24}, {"Matrox G200", 25}, {"Matrox M3D", 35},
      {"Matrox MGA", 36}, {"nVidia Riva 128", 27}, {"nVidia Riva TNT", 26}, {"Rendition V1000", 37},
      {"Rendition V2x00", 31}, {"S3 Savage", 32}, {"S3 Virge", 34}};
  EXPECT_EQ(Items(cards), sorted);
}

TEST_F(InfoListTest, AFillOpensOnTheStoredPositionAndShowsItsText) {
  struct Case {
    const char* what;
    std::uint32_t stored;
    std::intptr_t selection;  // kListError: none
    const char* text;         // null: nothing to show
  };
  // The card list has 15 entries, so 14 is the last valid position. Position 7 in sorted order
  // carries ID 35, which is why its text is "note 35"; 15 and 40 select nothing.
  const Case cases[] = {
      {"nothing stored: the first entry", 0, 0, "note 23\r\nline two"},
      {"a stored position", 7, 7, "note 35\r\nline two"},
      {"the last entry", 14, 14, "note 34\r\nline two"},
      {"past the end: nothing", 15, platform::kListError, nullptr},
      {"far past the end: nothing", 40, platform::kListError, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Nothing is written for 0, so an absent value must also open on the first entry.
    if (c.stored) PutNumber("3DCardSel", c.stored);
    // Set to 99 beforehand: the recorded position changes only when the fill actually shows a
    // text.
    TheLauncher().cardInfoSelection = 99;
    ASSERT_EQ(FillInfoList(&cards, kCardInfo), 1);
    EXPECT_EQ(cards.selection, c.selection);
    auto text = SelectedInfoText(&cards, kCardInfo);
    if (c.text) {
      ASSERT_TRUE(text.has_value());
      EXPECT_EQ(*text, c.text);
      EXPECT_EQ(TheLauncher().cardInfoSelection, c.stored) << "the shown entry is the one \"&Close\" keeps";
    } else {
      EXPECT_FALSE(text.has_value());
      EXPECT_EQ(TheLauncher().cardInfoSelection, 99u) << "nothing shown, nothing recorded";
    }
  }
}

TEST_F(InfoListTest, ARefillReplacesWhatTheListHeld) {
  // A stale item and selection go in before the refill; afterwards only the help entries remain,
  // and the selection comes from "AdvOptSel".
  help.items.push_back({"left over", 7});
  help.selection = 0;
  PutNumber("AdvOptSel", 3);
  ASSERT_EQ(FillInfoList(&help, kOptionHelpInfo), 1);
  EXPECT_EQ(help.items.size(), static_cast<std::size_t>(kOptionHelpInfo.entryCount));
  EXPECT_EQ(help.items.front().text, "Disable sound");
  EXPECT_EQ(help.selection, 3);
}

// A list that refuses an item leaves it out; the others keep their own
// texts. Without a list, or without a text for the entry, nothing is shown.
TEST_F(InfoListTest, RefusalsAndMissingPiecesShowNothingWrong) {
  // With room for only two items, the fill still returns 1, keeps the first two entries with their
  // IDs, and a further AddInfoEntry returns 0.
  help.capacity = 2;
  ASSERT_EQ(FillInfoList(&help, kOptionHelpInfo), 1);
  EXPECT_EQ(Items(help), (std::vector<Item>{{"Disable sound", 38}, {"Disable music", 39}}));
  EXPECT_EQ(AddInfoEntry(&help, "one more", 40), 0);

  EXPECT_EQ(AddInfoEntry(nullptr, "x", 21), 0);
  EXPECT_EQ(FillInfoList(nullptr, kCardInfo), 0);
  EXPECT_FALSE(SelectedInfoText(nullptr, kCardInfo).has_value());

  host::ListBox list;
  // The item's data, 999, has no string, so nothing is shown either before or after it is
  // selected.
  list.items.push_back({"x", 999});
  EXPECT_FALSE(SelectedInfoText(&list, kCardInfo).has_value()) << "nothing selected";
  list.selection = 0;
  EXPECT_FALSE(SelectedInfoText(&list, kCardInfo).has_value()) << "no string 999";
}

}  // namespace
