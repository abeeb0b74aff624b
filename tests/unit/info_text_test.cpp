// tests/unit/info_text_test.cpp: the text an information dialog shows for a
// selected entry, and the line breaks it needs.
#include <string>

#include "options/info_text.h"
#include "tests/unit/options_settings_fixture.h"

namespace {

// Every line feed gets a carriage return in front, including leading, doubled and trailing ones;
// text without line feeds comes back unchanged.
TEST(WithCarriageReturnsTest, PutsACarriageReturnBeforeEveryLineFeed) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"no breaks", "no breaks"},
      {"a\nb", "a\r\nb"},
      {"\n\nlead", "\r\n\r\nlead"},
      {"title\n\nvendor\n", "title\r\n\r\nvendor\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithCarriageReturns(c.text), c.shown) << c.text;
}

// Capacity includes the terminator, so 4 leaves room for three characters: "abcd" becomes "abc".
// "ab\n" becomes "ab" because the pair needs two places and only one is left. Capacities of 1 and
// 0 give an empty string.
TEST(WithCarriageReturnsTest, CutsToTheCapacityWithoutSplittingALineBreak) {
  const struct {
    std::string text;
    std::size_t capacity;
    std::string shown;
  } cases[] = {
      {"abc", 4, "abc"},
      {"abcd", 4, "abc"},
      {"ab\n", 4, "ab"},  // the pair needs two bytes; only one is left
      {"a\nb", 4, "a\r\n"},
      {"a\nb", 5, "a\r\nb"},
      {"abc", 1, ""},
      {"abc", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithCarriageReturns(c.text, c.capacity), c.shown) << "capacity " << c.capacity;
}

// The room is 2048 bytes including the terminator, so 1023 pairs take 2046 characters and a 1024th
// pair would need the terminator's place. Text without line feeds fills all 2047 characters.
TEST(WithCarriageReturnsTest, DefaultRoomIs2047Characters) {
  // The longest text the string table can give, all line feeds: 1023 whole
  // pairs fit, the next would need the terminator's byte.
  std::string shown = WithCarriageReturns(std::string(1999, '\n'));
  EXPECT_EQ(shown.size(), 2046u);
  EXPECT_EQ(shown.substr(2044), "\r\n");
  EXPECT_EQ(WithCarriageReturns(std::string(2100, 'x')).size(), 2047u);
}

using SelectInfoEntryTest = OptionsSettingsTest;

// The text is converted, and the position is recorded only in the field of the dialog that was
// passed: the card dialog's call leaves optionHelpSelection at 4.
TEST_F(SelectInfoEntryTest, ReturnsTheConvertedTextAndRecordsThePositionForThatDialogOnly) {
  host::PutString(23, "3DFX Banshee\n\nvendor");
  TheLauncher().optionHelpSelection = 4;
  auto text = SelectInfoEntry(kCardInfo, 0, 23);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "3DFX Banshee\r\n\r\nvendor");
  EXPECT_EQ(TheLauncher().cardInfoSelection, 0u);
  EXPECT_EQ(TheLauncher().optionHelpSelection, 4u) << "the option help's position is its own";

  host::PutString(44, "help");
  EXPECT_EQ(SelectInfoEntry(kOptionHelpInfo, 6, 44), std::optional<std::string>("help"));
  EXPECT_EQ(TheLauncher().optionHelpSelection, 6u);
  EXPECT_EQ(TheLauncher().cardInfoSelection, 0u);
}

// String 30 does not exist, yet position 9 is still recorded.
TEST_F(SelectInfoEntryTest, AnEntryWithoutTextShowsNothingButIsStillRecorded) {
  EXPECT_EQ(SelectInfoEntry(kCardInfo, 9, 30), std::nullopt);
  EXPECT_EQ(TheLauncher().cardInfoSelection, 9u);
}

// A 2500-character string comes back as 1999 characters, which is the longest input the
// 2047-character conversion test relies on.
TEST_F(SelectInfoEntryTest, LoadsAtMost1999Characters) {
  host::PutString(40, std::string(2500, 'x'));
  auto text = SelectInfoEntry(kOptionHelpInfo, 2, 40);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->size(), 1999u);
}

}  // namespace
