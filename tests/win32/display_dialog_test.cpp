// tests/win32/display_dialog_test.cpp: the "DISPLAY" dialog made from the
// Launcher's own template, modeless and visible, over a display tree built
// here, driven with the messages a player's clicks send.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_config.h"
#include "display/display_lists.h"
#include "display/display_opening.h"
#include "platform/win32/dialog_registry.h"
#include "state/launcher_state.h"
#include "tests/fixtures/display_tree.h"

namespace {

// Texts longer than 255 characters come back cut off at the buffer's end.
std::string WindowText(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

using fixtures::AddRenderer;

// Over the tree of tests/fixtures/display_tree.h.
class DisplayDialogTest : public ::testing::Test {
 protected:
  // The launcher state is reset first so nothing from an earlier test carries over. The sample
  // tree fills config, and the raw pointers kept here point into it: one holds alpha (three
  // resolutions) and beta (two), and two holds gamma (one).
  void SetUp() override {
    ResetLauncherState();
    TheLauncher().instance = GetModuleHandleA(nullptr);
    config = new DisplayConfig;
    TheLauncher().display = config;
    fixtures::SampleDisplayTree tree(*config);
    one = tree.one;
    alpha = tree.alpha;
    beta = tree.beta;
    two = tree.two;
    gamma = tree.gamma;
  }
  // The dialog goes first, since its list items carry pointers into the tree that
  // DestroyDisplayConfig frees. The launcher's pointer is then cleared so the next test does not
  // start with a freed tree.
  void TearDown() override {
    if (dialog) DestroyWindow(dialog);
    DestroyDisplayConfig(TheLauncher().display);
    TheLauncher().display = nullptr;
  }

  // Each call replaces any earlier dialog, so a reopened dialog starts from the tree's stored
  // choices alone. It is modeless and shown without activation, and the tests read OK or Cancel as
  // the window turning invisible. Returns nullptr when the dialog cannot be created.
  HWND Open() {
    if (dialog) DestroyWindow(dialog);
    dialog = CreateDialogParamA(GetModuleHandleA(nullptr), kDisplayTemplate, nullptr,
                                platform::FindDialogProcedure(kDisplayTemplate), 0);
    if (dialog) ShowWindow(dialog, SW_SHOWNA);
    return dialog;
  }
  HWND List(int id) const { return GetDlgItem(dialog, id); }
  // Reads the items in list order, each cut at 255 characters.
  std::vector<std::string> Items(int id) const {
    std::vector<std::string> items;
    LRESULT count = SendMessageA(List(id), LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      char text[256] = "";
      SendMessageA(List(id), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      items.push_back(text);
    }
    return items;
  }
  // Returns LB_ERR, which is -1, when nothing is selected.
  LRESULT Selected(int id) const { return SendMessageA(List(id), LB_GETCURSEL, 0, 0); }
  // What a click on a list item sends.
  void Pick(int id, int index) {
    // LB_SETCURSEL on its own does not notify the parent, so the LBN_SELCHANGE a click would bring
    // is sent by hand afterwards.
    SendMessageA(List(id), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(List(id)));
  }
  void Press(int id) {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  }
  // Adds an item no fill would make, to see whether a list gets refilled.
  void Mark(int id) { SendMessageA(List(id), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("marker")); }
  // This works because the lists are unsorted (checked in the first test), so the marker stays
  // last until a refill clears it.
  bool Marked(int id) const {
    auto items = Items(id);
    return !items.empty() && items.back() == "marker";
  }

  HWND dialog = nullptr;
  // config is owned through TheLauncher().display and freed in TearDown; the entry pointers below
  // are borrowed from it.
  DisplayConfig* config = nullptr;
  RendererEntry* one = nullptr;
  RendererEntry* two = nullptr;
  DisplayEntry* alpha = nullptr;
  DisplayEntry* beta = nullptr;
  DisplayEntry* gamma = nullptr;
};

using Labels = std::vector<std::string>;

}  // namespace

TEST_F(DisplayDialogTest, TemplateAndMessages) {
  ASSERT_NE(Open(), nullptr) << "the template \"DISPLAY\" could not be created";
  EXPECT_EQ(WindowText(dialog), "Tarvo Demo Display Settings");
  for (int id : {kRendererList, kDisplayList, kResolutionList}) {
    LONG style = GetWindowLongA(List(id), GWL_STYLE);
    // An unsorted list keeps each item's index equal to its entry's place in the tree, which the
    // index checks in the later tests rely on.
    EXPECT_EQ(style & LBS_SORT, 0) << "list " << id << " must keep the tree's order";
    EXPECT_NE(style & LBS_NOTIFY, 0) << "list " << id << " must report selection changes";
  }
  EXPECT_EQ(WindowText(GetDlgItem(dialog, IDOK)), "OK");
  EXPECT_EQ(WindowText(GetDlgItem(dialog, IDCANCEL)), "&Cancel");

  char text[512] = "";
  LoadStringA(GetModuleHandleA(nullptr), kMessageDisplayWarning, text, sizeof text);
  EXPECT_STREQ(text,
               "The available display options on your system will now be enumerated.  This may take some time "
               "depending on what hardware is installed.\n\nIf nothing shows up in the display dialog, please verify "
               "that DirectX 6 is installed properly on your system.");
  LoadStringA(GetModuleHandleA(nullptr), kMessageNoRenderers, text, sizeof text);
  EXPECT_STREQ(text,
               "No renderers were found.  This problem is usually due to DirectX 6 not being properly installed.  "
               "Please verify that DirectX 6 is installed and re-run the installer if necessary.");
}

// With no choices stored, opening picks the first renderer, its last display and that display's
// first resolution. Beta's resolutions appear in tree order, not sorted by size.
TEST_F(DisplayDialogTest, WithoutChoicesOpensOnFirstRendererLastDisplayFirstResolution) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Items(kRendererList), (Labels{"One (ONE.REN)", "TWO.REN"}));
  EXPECT_EQ(Items(kDisplayList), (Labels{"Alpha (card 1)", "Beta (card 2)"}));
  EXPECT_EQ(Items(kResolutionList), (Labels{"1024 x 768 x 32", "640 x 480 x 16"}));
  EXPECT_EQ(Selected(kRendererList), 0);
  EXPECT_EQ(Selected(kDisplayList), 1);
  EXPECT_EQ(Selected(kResolutionList), 0);
  // Opening already writes what it shows into the tree.
  EXPECT_EQ(config->chosenRenderer, one);
  EXPECT_EQ(one->chosenDisplay, beta);
  EXPECT_EQ(beta->chosenResolution, beta->resolutions[0].get());
}

TEST_F(DisplayDialogTest, OpensOnTheChosenEntriesAndItemsCarryThem) {
  config->chosenRenderer = one;
  one->chosenDisplay = alpha;
  alpha->chosenResolution = alpha->resolutions[2].get();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Selected(kRendererList), 0);
  EXPECT_EQ(Selected(kDisplayList), 0);
  EXPECT_EQ(Selected(kResolutionList), 2);
  struct Check {
    int list;
    std::vector<const void*> entries;
  } checks[] = {
      {kRendererList, {one, two}},
      {kDisplayList, {alpha, beta}},
      {kResolutionList,
       {alpha->resolutions[0].get(), alpha->resolutions[1].get(), alpha->resolutions[2].get()}},
  };
  for (const Check& check : checks) {
    for (std::size_t i = 0; i < check.entries.size(); ++i) {
      // Each item's data is the address of its tree entry, so a selection maps straight back to
      // the entry it stands for.
      LRESULT data = SendMessageA(List(check.list), LB_GETITEMDATA, i, 0);
      EXPECT_EQ(reinterpret_cast<const void*>(data), check.entries[i]) << "list " << check.list << " item " << i;
    }
  }
}

TEST_F(DisplayDialogTest, ChoosingADisplayRefillsOnlyTheResolutions) {
  ASSERT_NE(Open(), nullptr);
  // A list has been refilled exactly when its marker is gone. Picking a display must leave the
  // renderer list as it was and refill the resolutions from alpha.
  Mark(kRendererList);
  Mark(kDisplayList);
  Pick(kDisplayList, 0);
  EXPECT_TRUE(Marked(kRendererList)) << "the renderer list was refilled";
  EXPECT_EQ(Items(kResolutionList), (Labels{"320 x 200 x 16", "640 x 480 x 16", "800 x 600 x 16"}));
  EXPECT_EQ(one->chosenDisplay, alpha);
  EXPECT_EQ(alpha->chosenResolution, alpha->resolutions[0].get());

  // The lists are marked again so that this step is judged on its own.
  Mark(kDisplayList);
  Mark(kResolutionList);
  Pick(kResolutionList, 1);
  EXPECT_TRUE(Marked(kDisplayList) && Marked(kResolutionList)) << "choosing a resolution refills nothing";
  EXPECT_EQ(alpha->chosenResolution, alpha->resolutions[1].get());
}

TEST_F(DisplayDialogTest, SwitchingRenderersAndBackBringsBackTheEarlierChoice) {
  ASSERT_NE(Open(), nullptr);
  Pick(kDisplayList, 0);
  Pick(kResolutionList, 2);
  // Each renderer and display keeps its own choice, so moving from one to two leaves alpha and its
  // third resolution stored in one's branch.
  Pick(kRendererList, 1);
  EXPECT_EQ(Items(kDisplayList), Labels{"Gamma (card 3)"});
  EXPECT_EQ(Items(kResolutionList), Labels{"512 x 384 x 16"});
  EXPECT_EQ(config->chosenRenderer, two);
  EXPECT_EQ(two->chosenDisplay, gamma);

  // Back on renderer one, the stored alpha and resolution 2 are selected again rather than the
  // opening defaults.
  Pick(kRendererList, 0);
  EXPECT_EQ(Selected(kDisplayList), 0);
  EXPECT_EQ(Selected(kResolutionList), 2);
  EXPECT_EQ(config->chosenRenderer, one);
  EXPECT_EQ(one->chosenDisplay, alpha);
  EXPECT_EQ(alpha->chosenResolution, alpha->resolutions[2].get());
}

TEST_F(DisplayDialogTest, OkKeepsTheChoiceCancelWithdrawsOnlyTheRenderer) {
  ASSERT_NE(Open(), nullptr);
  Pick(kRendererList, 1);
  Press(IDOK);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "OK should end the dialog";
  EXPECT_EQ(config->chosenRenderer, two);

  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Selected(kRendererList), 1) << "reopens on the renderer chosen with OK";
  Pick(kRendererList, 0);
  Pick(kDisplayList, 0);
  Press(IDCANCEL);
  EXPECT_FALSE(IsWindowVisible(dialog)) << "Cancel should end the dialog";
  // Cancel clears only the tree's chosen renderer; the choice of alpha within one, made in the
  // same session, stays.
  EXPECT_EQ(config->chosenRenderer, nullptr);
  EXPECT_EQ(one->chosenDisplay, alpha) << "choices inside a renderer survive Cancel";

  // With no renderer chosen, the dialog falls back to the first renderer, and within it to the
  // alpha display that survived Cancel.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Selected(kRendererList), 0);
  EXPECT_EQ(Selected(kDisplayList), 0);
}

TEST_F(DisplayDialogTest, DoubleClickNeitherConfirmsNorCloses) {
  ASSERT_NE(Open(), nullptr);
  // A double-click only sends LBN_DBLCLK; the dialog must not take it as OK, so it stays visible.
  for (int list : {kRendererList, kDisplayList, kResolutionList})
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_DBLCLK), reinterpret_cast<LPARAM>(List(list)));
  EXPECT_TRUE(IsWindowVisible(dialog));
}

TEST_F(DisplayDialogTest, ListOperationsStopAtAnEmptyLevel) {
  ASSERT_NE(Open(), nullptr);
  HWND r = List(kRendererList), d = List(kDisplayList), s = List(kResolutionList);
  // A null list handle at any level makes both operations return 0, the same value they give below
  // when a level is empty.
  EXPECT_EQ(FillDisplayLists(*config, r, nullptr, s), 0);
  EXPECT_EQ(SyncDisplayLists(*config, r, d, nullptr), 0);

  // A renderer without displays, chosen: the display and resolution lists
  // stay without selection and the synchronisation stops there.
  RendererEntry* empty = AddRenderer(*config, "EMPTY.REN", "");
  // AddRenderer puts EMPTY.REN after one and two, so choosing it selects item 2.
  config->chosenRenderer = empty;
  EXPECT_EQ(FillDisplayLists(*config, r, d, s), 0);
  EXPECT_EQ(Selected(kRendererList), 2);
  EXPECT_EQ(SendMessageA(d, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SyncDisplayLists(*config, r, d, s), 0);
  EXPECT_EQ(empty->chosenDisplay, nullptr);

  // A display without resolutions: the synchronisation completes with none.
  config->chosenRenderer = two;
  gamma->resolutions.clear();
  gamma->chosenResolution = nullptr;
  // A display without resolutions still counts as complete: both calls return 1 and no resolution
  // is chosen.
  EXPECT_EQ(FillDisplayLists(*config, r, d, s), 1);
  EXPECT_EQ(SyncDisplayLists(*config, r, d, s), 1);
  EXPECT_EQ(gamma->chosenResolution, nullptr);

  DisplayConfig none;
  // An empty configuration empties the renderer list and returns 0.
  EXPECT_EQ(FillDisplayLists(none, r, d, s), 0);
  EXPECT_EQ(SendMessageA(r, LB_GETCOUNT, 0, 0), 0);
}
