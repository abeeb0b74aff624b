// tests/unit/display_lists_test.cpp: how the Display dialog's three lists
// and the display tree's choices follow each other, over the host's list
// boxes, driven as the dialog drives them: fill and synchronise when it
// opens, synchronise after every selection change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_lists.h"
#include "platform/host/host_list_box.h"
#include "tests/fixtures/display_tree.h"

namespace {

using Labels = std::vector<std::string>;

// Each test gets a fresh DisplayConfig, the sample tree built into it and three empty host list
// boxes. The helpers always pass the lists in renderer, display, resolution order, the same order
// the tests use when they call the two operations directly.
class DisplayListsTest : public ::testing::Test {
 protected:
  // config is declared before tree, so C++ initialises it first; tree can then fill an already
  // constructed config.
  DisplayListsTest() : tree(config) {}

  // Both operations return 1 when they complete and 0 when they stop early, as the tests below
  // expect.
  int Fill() { return FillDisplayLists(config, &renderers, &displays, &resolutions); }
  int Sync() { return SyncDisplayLists(config, &renderers, &displays, &resolutions); }
  // What the dialog does when it opens.
  void Open() {
    Fill();
    Sync();
  }
  // What a click on an item leads to.
  int Pick(host::ListBox& list, std::intptr_t index) {
    // The selection is set straight on the list box; Sync then reads it and writes the choice back
    // into the tree.
    list.selection = index;
    return Sync();
  }

  static Labels Items(const host::ListBox& list) {
    Labels labels;
    for (const auto& item : list.items) labels.push_back(item.text);
    return labels;
  }
  // Adds an item no fill would make, to see whether a list gets refilled.
  static void Mark(host::ListBox& list) { list.items.push_back({"marker", 0}); }
  // An empty list counts as unmarked, so a list that was cleared and left empty also reads as
  // refilled.
  static bool Marked(const host::ListBox& list) { return !list.items.empty() && list.items.back().text == "marker"; }

  DisplayConfig config;
  fixtures::SampleDisplayTree tree;
  host::ListBox renderers, displays, resolutions;
};

// With nothing chosen, Fill selects renderer 0, the last display (index 1 of two) and resolution
// 0. Only Sync turns these selections into choices in the tree.
TEST_F(DisplayListsTest, WithoutChoicesOpensOnFirstRendererLastDisplayFirstResolution) {
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(Items(renderers), (Labels{"One (ONE.REN)", "TWO.REN"}));
  EXPECT_EQ(Items(displays), (Labels{"Alpha (card 1)", "Beta (card 2)"}));
  EXPECT_EQ(Items(resolutions), (Labels{"1024 x 768 x 32", "640 x 480 x 16"}));
  EXPECT_EQ(renderers.selection, 0);
  EXPECT_EQ(displays.selection, 1);
  EXPECT_EQ(resolutions.selection, 0);
  EXPECT_EQ(config.chosenRenderer, nullptr) << "filling alone chooses nothing";

  EXPECT_EQ(Sync(), 1);
  EXPECT_EQ(config.chosenRenderer, tree.one);
  EXPECT_EQ(tree.one->chosenDisplay, tree.beta);
  EXPECT_EQ(tree.beta->chosenResolution, tree.beta->resolutions[0].get());
}

// Chosen entries decide where each list opens, and every item's data holds the pointer to its own
// entry, in list order.
TEST_F(DisplayListsTest, OpensOnTheChosenEntriesAndItemsCarryThem) {
  config.chosenRenderer = tree.one;
  tree.one->chosenDisplay = tree.alpha;
  tree.alpha->chosenResolution = tree.alpha->resolutions[2].get();
  Open();
  EXPECT_EQ(renderers.selection, 0);
  EXPECT_EQ(displays.selection, 0);
  EXPECT_EQ(resolutions.selection, 2);
  struct Check {
    const host::ListBox* list;
    std::vector<const void*> entries;
  } checks[] = {
      {&renderers, {tree.one, tree.two}},
      {&displays, {tree.alpha, tree.beta}},
      {&resolutions,
       {tree.alpha->resolutions[0].get(), tree.alpha->resolutions[1].get(), tree.alpha->resolutions[2].get()}},
  };
  for (const Check& check : checks) {
    ASSERT_EQ(check.list->items.size(), check.entries.size());
    for (std::size_t i = 0; i < check.entries.size(); ++i)
      EXPECT_EQ(reinterpret_cast<const void*>(check.list->items[i].data), check.entries[i]) << "item " << i;
  }
}

// The same fallback applies one level down: beta remembers one of alpha's resolutions, so its list
// opens on index 0.
TEST_F(DisplayListsTest, ARememberedEntryOutsideTheListFallsBack) {
  // The renderer remembers a display of another renderer: its list opens on
  // its last display, as without a remembered one.
  tree.one->chosenDisplay = tree.gamma;
  tree.beta->chosenResolution = tree.alpha->resolutions[1].get();
  Open();
  EXPECT_EQ(displays.selection, 1);
  EXPECT_EQ(resolutions.selection, 0);
  // Sync overwrites the stale choices with the entries the lists fell back to.
  EXPECT_EQ(tree.one->chosenDisplay, tree.beta);
  EXPECT_EQ(tree.beta->chosenResolution, tree.beta->resolutions[0].get());
}

// The markers show which lists were rebuilt. Picking display 0 leaves the renderer list alone but
// fills alpha's three resolutions.
TEST_F(DisplayListsTest, ChoosingADisplayRefillsOnlyTheResolutions) {
  Open();
  Mark(renderers);
  Mark(displays);
  EXPECT_EQ(Pick(displays, 0), 1);
  EXPECT_TRUE(Marked(renderers)) << "the renderer list was refilled";
  EXPECT_EQ(Items(resolutions), (Labels{"320 x 200 x 16", "640 x 480 x 16", "800 x 600 x 16"}));
  EXPECT_EQ(tree.one->chosenDisplay, tree.alpha);
  EXPECT_EQ(tree.alpha->chosenResolution, tree.alpha->resolutions[0].get());

  Mark(displays);
  Mark(resolutions);
  EXPECT_EQ(Pick(resolutions, 1), 1);
  EXPECT_TRUE(Marked(displays) && Marked(resolutions)) << "choosing a resolution refills nothing";
  EXPECT_EQ(tree.alpha->chosenResolution, tree.alpha->resolutions[1].get());
}

// Each renderer keeps its own chosenDisplay and each display its own chosenResolution. Returning
// to renderer 0 therefore reselects alpha at 0 and alpha's resolution at 2.
TEST_F(DisplayListsTest, SwitchingRenderersAndBackBringsBackTheEarlierChoice) {
  Open();
  Pick(displays, 0);
  Pick(resolutions, 2);
  // Renderer two offers only gamma, which offers a single resolution.
  EXPECT_EQ(Pick(renderers, 1), 1);
  EXPECT_EQ(Items(displays), Labels{"Gamma (card 3)"});
  EXPECT_EQ(Items(resolutions), Labels{"512 x 384 x 16"});
  EXPECT_EQ(config.chosenRenderer, tree.two);
  EXPECT_EQ(tree.two->chosenDisplay, tree.gamma);

  EXPECT_EQ(Pick(renderers, 0), 1);
  EXPECT_EQ(displays.selection, 0);
  EXPECT_EQ(resolutions.selection, 2);
  EXPECT_EQ(config.chosenRenderer, tree.one);
  EXPECT_EQ(tree.one->chosenDisplay, tree.alpha);
  EXPECT_EQ(tree.alpha->chosenResolution, tree.alpha->resolutions[2].get());
}

TEST_F(DisplayListsTest, AMissingListStopsBothOperations) {
  host::ListBox* lists[] = {&renderers, &displays, &resolutions};
  for (int missing = 0; missing < 3; ++missing) {
    // The host list boxes serve as the window handles here; one position is nulled in each round.
    platform::WindowHandle handles[3] = {lists[0], lists[1], lists[2]};
    handles[missing] = nullptr;
    EXPECT_EQ(FillDisplayLists(config, handles[0], handles[1], handles[2]), 0) << "list " << missing << " missing";
    EXPECT_EQ(SyncDisplayLists(config, handles[0], handles[1], handles[2]), 0) << "list " << missing << " missing";
  }
  EXPECT_TRUE(renderers.items.empty()) << "nothing is filled without all three lists";
  EXPECT_EQ(config.chosenRenderer, nullptr);
}

TEST_F(DisplayListsTest, OperationsStopAtAnEmptyLevel) {
  Open();
  // A renderer without displays, chosen: the display and resolution lists
  // stay without selection and the synchronisation stops there.
  RendererEntry* empty = fixtures::AddRenderer(config, "EMPTY.REN", "");
  config.chosenRenderer = empty;
  EXPECT_EQ(Fill(), 0);
  // EMPTY.REN becomes the third renderer and is selected at index 2. Fill still returns 0 because
  // it stops at the empty display level.
  EXPECT_EQ(renderers.selection, 2);
  EXPECT_TRUE(displays.items.empty());
  // -1 is the list box's "no selection" value.
  EXPECT_EQ(displays.selection, -1);
  EXPECT_EQ(Sync(), 0);
  EXPECT_EQ(empty->chosenDisplay, nullptr);

  // A display without resolutions: the synchronisation completes with none.
  config.chosenRenderer = tree.two;
  // A display without resolutions does not stop either operation; both return 1 and leave the
  // choice null.
  tree.gamma->resolutions.clear();
  tree.gamma->chosenResolution = nullptr;
  EXPECT_EQ(Fill(), 1);
  EXPECT_EQ(Sync(), 1);
  EXPECT_EQ(tree.gamma->chosenResolution, nullptr);

  // The renderer list was filled earlier, so its being empty afterwards shows Fill clears it even
  // when there is nothing to add.
  DisplayConfig none;
  EXPECT_EQ(FillDisplayLists(none, &renderers, &displays, &resolutions), 0);
  EXPECT_TRUE(renderers.items.empty());
  EXPECT_EQ(SyncDisplayLists(none, &renderers, &displays, &resolutions), 0);
}

// A capacity of 1 makes the display list accept only its first item, so beta is refused.
TEST_F(DisplayListsTest, ARefusedItemIsLeftOutAndTheOthersKeepTheirEntries) {
  displays.capacity = 1;
  Open();
  EXPECT_EQ(Items(displays), Labels{"Alpha (card 1)"});
  EXPECT_EQ(reinterpret_cast<const void*>(displays.items[0].data), tree.alpha);
  // The fallback picks the last display the list kept.
  EXPECT_EQ(displays.selection, 0);
  // Alpha's resolutions are filled because alpha is the display the fallback chose.
  EXPECT_EQ(tree.one->chosenDisplay, tree.alpha);
  EXPECT_EQ(Items(resolutions), (Labels{"320 x 200 x 16", "640 x 480 x 16", "800 x 600 x 16"}));
}

}  // namespace
