// tests/unit/display_config_test.cpp: lookups, choices and labels of the
// display tree.
#include <gtest/gtest.h>

#include "display/display_config.h"

namespace {

// The vector holds unique_ptrs, so the returned reference stays valid as more displays are added.
DisplayEntry& AddDisplay(RendererEntry& renderer, const std::string& cardDesc, const std::string& rendererName) {
  auto display = std::make_unique<DisplayEntry>();
  display->cardDesc = cardDesc;
  display->rendererName = rendererName;
  renderer.displays.push_back(std::move(display));
  return *renderer.displays.back();
}

// As with AddDisplay, the config owns the new entry; the title defaults to empty.
RendererEntry& AddRenderer(DisplayConfig& config, const std::string& fileName, const std::string& title = "") {
  auto renderer = std::make_unique<RendererEntry>();
  renderer->fileName = fileName;
  renderer->title = title;
  config.renderers.push_back(std::move(renderer));
  return *config.renderers.back();
}

}  // namespace

TEST(DisplayLabels, RendererAndDisplayLabels) {
  struct Case {
    std::string title, fileName, expected;
  } cases[] = {
      {"", "SOFT.REN", "SOFT.REN"},
      {"Software renderer", "SOFT.REN", "Software renderer (SOFT.REN)"},
  };
  for (const Case& c : cases) {
    RendererEntry renderer;
    renderer.fileName = c.fileName;
    renderer.title = c.title;
    // An empty title gives the file name alone; otherwise the file name follows the title in
    // parentheses.
    EXPECT_EQ(RendererLabel(renderer), c.expected) << "title '" << c.title << "'";
  }

  struct DisplayCase {
    std::string rendererName, cardDesc, expected;
  } displays[] = {
      {"Accelerated", "Main card", "Accelerated (Main card)"},
      {"", "Main card", " (Main card)"},
      {"Accelerated", "", "Accelerated ()"},
      {"", "", " ()"},
  };
  for (const DisplayCase& c : displays) {
    DisplayEntry display;
    display.rendererName = c.rendererName;
    display.cardDesc = c.cardDesc;
    // The display label always has the form name, space, parenthesised card, even when either part
    // is empty.
    EXPECT_EQ(DisplayLabel(display), c.expected);
  }
}

TEST(DisplayLabels, ResolutionLabelIsMadeWithTheEntry) {
  DisplayEntry display;
  EXPECT_EQ(AddResolution(display, 640, 480, 16)->label, "640 x 480 x 16");
  // Numbers are printed as given, with no range check.
  EXPECT_EQ(AddResolution(display, -1, 0, 2147483647)->label, "-1 x 0 x 2147483647");
}

TEST(DisplayLookups, FindRendererIsExactAndTakesTheFirst) {
  DisplayConfig config;
  RendererEntry& first = AddRenderer(config, "SOFT.REN");
  AddRenderer(config, "soft.ren");
  AddRenderer(config, "SOFT.REN");  // a second entry of the same name is never found
  // Matching is exact and case-sensitive, and the first equal name wins.
  EXPECT_EQ(FindRenderer(config, "SOFT.REN"), &first);
  EXPECT_EQ(FindRenderer(config, "soft.ren"), config.renderers[1].get());
  EXPECT_EQ(FindRenderer(config, "Soft.Ren"), nullptr);
  EXPECT_EQ(FindRenderer(config, "SOFT"), nullptr) << "no prefix match";
  // A null name finds nothing.
  EXPECT_EQ(FindRenderer(config, nullptr), nullptr);
}

TEST(DisplayLookups, ChooseDisplayChangesTheChoiceOnlyOnAMatch) {
  RendererEntry renderer;
  DisplayEntry& upper = AddDisplay(renderer, "Card", "A");
  DisplayEntry& lower = AddDisplay(renderer, "card", "B");
  // ChooseDisplay matches cardDesc case-sensitively and returns 1 only when it finds and sets a
  // display.
  EXPECT_EQ(ChooseDisplay(renderer, "card"), 1);
  EXPECT_EQ(renderer.chosenDisplay, &lower);
  EXPECT_EQ(ChooseDisplay(renderer, "CARD"), 0);
  EXPECT_EQ(renderer.chosenDisplay, &lower) << "a failed choice keeps the earlier one";
  EXPECT_EQ(ChooseDisplay(renderer, "Card"), 1);
  EXPECT_EQ(renderer.chosenDisplay, &upper);
  EXPECT_EQ(FindDisplay(renderer, nullptr), nullptr);
}

TEST(DisplayLookups, ChooseResolutionNeedsAllThreeNumbers) {
  DisplayEntry display;
  AddResolution(display, 640, 480, 16);
  ResolutionEntry* first32 = AddResolution(display, 640, 480, 32);
  AddResolution(display, 640, 480, 32);  // equal entries are kept; the first one wins
  ASSERT_EQ(display.resolutions.size(), 3u);
  // Width, height and depth must all match; of two equal entries the first is chosen.
  EXPECT_EQ(ChooseResolution(display, 640, 480, 32), 1);
  EXPECT_EQ(display.chosenResolution, first32);
  for (auto [w, h, d] : {std::tuple{480, 640, 32}, {640, 480, 24}, {641, 480, 16}, {640, 479, 16}}) {
    EXPECT_EQ(ChooseResolution(display, w, h, d), 0) << w << "x" << h << "x" << d;
    EXPECT_EQ(display.chosenResolution, first32);
  }
}

TEST(DisplayLookups, DestroyAcceptsNullAndAWholeTree) {
  DestroyDisplayConfig(nullptr);
  // DestroyDisplayConfig takes a heap-allocated config and frees it with its renderers, displays
  // and resolutions. The chosen pointers point into that same tree.
  auto* config = new DisplayConfig;
  RendererEntry& renderer = AddRenderer(*config, "A.REN");
  DisplayEntry& display = AddDisplay(renderer, "card", "name");
  display.chosenResolution = AddResolution(display, 1, 2, 3);
  renderer.chosenDisplay = &display;
  config->chosenRenderer = &renderer;
  DestroyDisplayConfig(config);  // the sanitizer reports any leak
}
