// tests/unit/info_selection_test.cpp: the position each information dialog
// opens on and stores at "&Close".
#include "options/info_selection.h"
#include "options/info_text.h"
#include "tests/unit/options_settings_fixture.h"

namespace {

using InfoSelectionTest = OptionsSettingsTest;

TEST_F(InfoSelectionTest, EachDialogReadsItsOwnValueWithDefault0) {
  EXPECT_EQ(StoredInfoPosition(kOptionHelpInfo), 0u);
  EXPECT_EQ(StoredInfoPosition(kCardInfo), 0u);
  PutNumber("AdvOptSel", 12);
  PutNumber("3DCardSel", 7);
  EXPECT_EQ(StoredInfoPosition(kOptionHelpInfo), 12u);
  EXPECT_EQ(StoredInfoPosition(kCardInfo), 7u);
  DropSettings();
  EXPECT_EQ(StoredInfoPosition(kCardInfo), 0u);
}

TEST_F(InfoSelectionTest, CloseStoresThePositionThisDialogShowedLast) {
  host::PutString(25, "note");
  host::PutString(35, "note");
  SelectInfoEntry(kCardInfo, 6, 25);
  SelectInfoEntry(kCardInfo, 7, 35);
  StoreInfoPosition(kCardInfo);
  EXPECT_EQ(StoredNumber("3DCardSel"), std::optional<std::uint32_t>(7));
  EXPECT_FALSE(Stored("AdvOptSel"));
}

// The option help showed an entry; then the card dialog opened on a stored
// position past its end, so it showed nothing. Its "&Close" must not store
// the option help's position.
TEST_F(InfoSelectionTest, CloseNeverStoresTheOtherDialogsPosition) {
  host::PutString(50, "help");
  SelectInfoEntry(kOptionHelpInfo, 12, 50);
  PutNumber("3DCardSel", 40);
  StoreInfoPosition(kCardInfo);
  EXPECT_EQ(StoredNumber("3DCardSel"), std::optional<std::uint32_t>(0));
  StoreInfoPosition(kOptionHelpInfo);
  EXPECT_EQ(StoredNumber("AdvOptSel"), std::optional<std::uint32_t>(12));
}

TEST_F(InfoSelectionTest, CloseWithoutSettingsStoresNothing) {
  TheLauncher().optionHelpSelection = 3;
  DropSettings();
  StoreInfoPosition(kOptionHelpInfo);
  EXPECT_FALSE(Stored("AdvOptSel"));
}

}  // namespace
