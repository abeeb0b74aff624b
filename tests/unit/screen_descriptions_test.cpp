// tests/unit/screen_descriptions_test.cpp: the card descriptions ADAPTER.REN
// gives the screens it lists, so that no two screens merge into one display.
#include <gtest/gtest.h>

#include "renderers/screen_descriptions.h"

namespace {

using Names = std::vector<std::string>;

TEST(ScreenDescriptionsTest, EveryScreenGetsADescriptionOfItsOwn) {
  // Ninety-nine characters, the field size passed at the end. With a field of 99, the first text
  // is cut to long99. The second keeps only 88 characters, so the 11 of " (DISPLAY2)" bring it
  // back to 99.
  const std::string long99(99, 'L');
  struct Case {
    const char* what;
    std::vector<ScreenName> screens;
    Names expected;
  };
  // Within one text, the first screen keeps the adapter's text. Each later screen gets the device
  // name after its last backslash, in brackets. If that text is taken already, a number is added
  // and then raised, so "Card (DISPLAY2 2)" being taken gives "Card (DISPLAY2 3)".
  const Case cases[] = {
      {"one screen keeps the adapter's text", {{"Card A", "\\\\.\\DISPLAY1"}}, Names{"Card A"}},
      {"two cards", {{"Card A", "\\\\.\\DISPLAY1"}, {"Card B", "\\\\.\\DISPLAY2"}}, Names{"Card A", "Card B"}},
      {"two screens on one card",
       {{"Card A", "\\\\.\\DISPLAY1"}, {"Card A", "\\\\.\\DISPLAY2"}, {"Card B", "\\\\.\\DISPLAY3"}},
       Names{"Card A", "Card A (DISPLAY2)", "Card B"}},
      {"three screens on one card",
       {{"Card A", "\\\\.\\DISPLAY1"}, {"Card A", "\\\\.\\DISPLAY2"}, {"Card A", "\\\\.\\DISPLAY3"}},
       Names{"Card A", "Card A (DISPLAY2)", "Card A (DISPLAY3)"}},
      {"a description cut to the field is told apart after the cut",
       {{long99 + "-first", "\\\\.\\DISPLAY1"}, {long99 + "-second", "\\\\.\\DISPLAY2"}},
       Names{long99, std::string(88, 'L') + " (DISPLAY2)"}},
      {"a device name without a folder", {{"Card A", "DISPLAY1"}, {"Card A", "DISPLAY2"}},
       Names{"Card A", "Card A (DISPLAY2)"}},
      {"an adapter that describes itself with a device name already",
       {{"Card (DISPLAY2)", "\\\\.\\DISPLAY1"}, {"Card", "\\\\.\\DISPLAY3"}, {"Card", "\\\\.\\DISPLAY2"}},
       Names{"Card (DISPLAY2)", "Card", "Card (DISPLAY2 2)"}},
      {"a numbered text that is taken too",
       {{"Card (DISPLAY2 2)", "\\\\.\\DISPLAY1"}, {"Card (DISPLAY2)", "\\\\.\\DISPLAY3"},
        {"Card", "\\\\.\\DISPLAY4"}, {"Card", "\\\\.\\DISPLAY2"}},
       Names{"Card (DISPLAY2 2)", "Card (DISPLAY2)", "Card", "Card (DISPLAY2 3)"}},
      {"no screens", {}, Names{}},
  };
  // The second argument is the field size every description must fit into.
  for (const Case& c : cases) EXPECT_EQ(ScreenDescriptions(c.screens, 99), c.expected) << c.what;
}

}  // namespace
