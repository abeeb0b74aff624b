// tests/unit/main_window_logic_test.cpp: the main window's picture across
// showings, its drawing through the palette, the link areas, the pointer
// shapes and the opening of the web pages.
#include "platform/host/host_graphics.h"
#include "resources/links.h"
#include "shell/backdrop.h"
#include "shell/launcher_release.h"
#include "shell/web_links.h"
#include "support/picture_set.h"
#include "tests/fixtures/picture_files.h"
#include "tests/unit/launcher_fixture.h"

namespace {

class BackdropTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    TheLauncher().instance = &module;
  }
  void PutArtwork(bool palette, bool bitmap) {
    if (palette) host::PutResource(&module, "TARVO", platform::kPaletteResource, fixtures::TestTriples());
    if (bitmap)
      host::PutResource(&module, "TARVO", platform::kBitmapResource,
                        fixtures::MakePackedBitmap(320, 240, fixtures::TestPixels(320, 240)));
  }
  int module = 0;
  int window = 0;
};

TEST_F(BackdropTest, EveryShowingReplacesThePictureSetOfTheLastOne) {
  PutArtwork(true, true);
  LoadBackdrop(&window);
  PictureSet* first = TheLauncher().backdrop;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(TheLauncher().backdropBitmap, nullptr);
  ASSERT_NE(TheLauncher().backdropPalette, nullptr);
  EXPECT_EQ(first->currentPalette, TheLauncher().backdropPalette);
  EXPECT_EQ(first->window, &window);

  LoadBackdrop(&window);
  EXPECT_EQ(host::LiveDibSections(), 1) << "the first showing's picture was not freed";
  EXPECT_EQ(host::LivePalettes(), 1) << "the first showing's palette was not freed";
  EXPECT_EQ(TheLauncher().backdrop->bitmaps.size(), 1u);

  ReleaseLauncherState();
  EXPECT_EQ(TheLauncher().backdrop, nullptr);
  EXPECT_EQ(TheLauncher().backdropBitmap, nullptr);
  EXPECT_EQ(TheLauncher().backdropPalette, nullptr);
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_EQ(host::LivePalettes(), 0);
}

TEST_F(BackdropTest, ThePictureIsDrawnThroughItsPaletteInTheAskedPlane) {
  PutArtwork(true, true);
  LoadBackdrop(&window);
  for (bool background : {true, false}) {
    DrawBackdrop(10, 12, 327, 245, background);
    ASSERT_FALSE(host::DrawnPictures().empty());
    const auto& drawn = host::DrawnPictures().back();
    EXPECT_EQ(drawn.palette, TheLauncher().backdropPalette->handle) << "drawn without its palette";
    EXPECT_EQ(drawn.picture.left, 10);
    EXPECT_EQ(drawn.picture.top, 12);
    EXPECT_EQ(drawn.picture.width, 327);
    EXPECT_EQ(drawn.picture.height, 245);
    EXPECT_EQ(drawn.picture.sourceWidth, 320);
    EXPECT_EQ(drawn.picture.sourceHeight, 240);
    EXPECT_EQ(drawn.picture.usage, platform::kDibPalColors);
    const auto& selections = host::PaletteSelections();
    ASSERT_GE(selections.size(), 2u);
    EXPECT_EQ(selections[selections.size() - 2].background, background);
    EXPECT_EQ(selections.back().palette, host::DefaultPalette()) << "the earlier palette was not put back";
    EXPECT_EQ(TheLauncher().backdrop->savedPalette, nullptr);
  }
  EXPECT_EQ(host::OpenContexts(), 0) << "a device context was not released";
}

TEST_F(BackdropTest, MissingArtworkLeavesAWorkingWindow) {
  struct Case {
    bool palette;
    bool bitmap;
    bool drawn;
  };
  for (const Case c : {Case{false, true, true}, Case{true, false, false}, Case{false, false, false}}) {
    host::ResetPlatform();
    ResetLauncherState();
    TheLauncher().instance = &module;
    PutArtwork(c.palette, c.bitmap);
    LoadBackdrop(&window);
    DrawBackdrop(0, 0, 100, 100, false);
    EXPECT_EQ(host::DrawnPictures().size(), c.drawn ? 1u : 0u) << c.palette << c.bitmap;
    if (c.drawn) {
      EXPECT_TRUE(host::PaletteSelections().empty()) << "no palette: none is selected";
    }
    ReleaseBackdrop();
  }
  DrawBackdrop(0, 0, 100, 100, false);  // no picture set at all
  EXPECT_TRUE(host::DrawnPictures().empty());
}

class WebLinkTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    LauncherState& state = TheLauncher();
    state.makerLinkRect = {100, 200, 180, 212};
    state.gameLinkRect = {90, 220, 190, 232};
    state.cursorLink = &hand;
    state.cursorLinkPressed = &pressedHand;
    state.cursorArrow = &arrow;
    for (unsigned id : {13u, 14u, 15u}) host::PutString(id, "message " + std::to_string(id));
  }
  char hand = 0, pressedHand = 0, arrow = 0;
};

TEST_F(WebLinkTest, PointsFindTheirLinkEdgesIncluded) {
  struct Case {
    std::int32_t x, y;
    int link;
  };
  const Case cases[] = {
      {100, 200, kMakerLink}, {180, 212, kMakerLink}, {140, 206, kMakerLink}, {99, 206, kNoLink},
      {181, 206, kNoLink},    {140, 213, kNoLink},    {90, 220, kGameLink},   {190, 232, kGameLink},
      {140, 233, kNoLink},    {0, 0, kNoLink},        {-5, -5, kNoLink},
  };
  for (const Case& c : cases) EXPECT_EQ(LinkAtPoint(c.x, c.y), c.link) << c.x << "," << c.y;

  TheLauncher().gameLinkRect = TheLauncher().makerLinkRect;  // overlapping labels: link 1 is tested first
  EXPECT_EQ(LinkAtPoint(140, 206), kMakerLink);
  // A label missing at a later showing: no point, not even the corner of
  // the client area, opens its page.
  TheLauncher().makerLinkRect = MissingLinkRect();
  TheLauncher().gameLinkRect = MissingLinkRect();
  EXPECT_EQ(TheLauncher().makerLinkRect.left, -999);
  for (auto [x, y] : {std::pair{0, 0}, {140, 206}, {-999, -999}, {-500, 0}})
    EXPECT_EQ(LinkAtPoint(x, y), kNoLink) << x << "," << y;
}

TEST_F(WebLinkTest, ThePointerFollowsTheLinkAndTheLeftButton) {
  EXPECT_EQ(LinkCursor(kMakerLink, 0), &hand);
  EXPECT_EQ(LinkCursor(kGameLink, kLeftButtonFlag), &pressedHand);
  EXPECT_EQ(LinkCursor(kGameLink, 0x10), &hand) << "only the left button counts";
  EXPECT_EQ(LinkCursor(kNoLink, kLeftButtonFlag), &arrow);
}

// The main window loads its pointers when it is set up; a second showing
// keeps them, and only one that failed to load is tried again.
TEST_F(LauncherTest, TheMainWindowsPointersAreLoadedOnce) {
  using Names = std::vector<std::string>;
  LoadLinkCursors();
  EXPECT_EQ(host::LoadedCursors(), (Names{"WEBHAND", "WEBCLICK", "<arrow>"}));
  TheLauncher().cursorLinkPressed = nullptr;  // as if "WEBCLICK" had failed
  LoadLinkCursors();
  EXPECT_EQ(host::LoadedCursors(), (Names{"WEBHAND", "WEBCLICK", "<arrow>", "WEBCLICK"}));
  const LauncherState& state = TheLauncher();
  EXPECT_EQ(state.cursorLink, platform::LoadCursorResource(nullptr, "WEBHAND"));
  EXPECT_EQ(state.cursorLinkPressed, platform::LoadCursorResource(nullptr, "WEBCLICK"));
  EXPECT_EQ(state.cursorArrow, platform::LoadCursorResource(nullptr, nullptr));
}

TEST_F(WebLinkTest, LinksOpenTheirPagesAndReportFailures) {
  host::PutString(19, "http://maker.example.com/from-strings");
  OpenWebLink(nullptr, kMakerLink);
  OpenWebLink(nullptr, kGameLink);  // no string 20: the built-in address
  OpenWebLink(nullptr, kNoLink);
  OpenMoreGames(nullptr);
  EXPECT_EQ(host::OpenedWebAddresses(), (std::vector<std::string>{"http://maker.example.com/from-strings",
                                                                  TARVO_GAME_HOME_PAGE, TARVO_MAKER_HOME_PAGE}));
  EXPECT_TRUE(host::ShownMessageBoxes().empty());

  host::FailWebAddresses(true);
  OpenWebLink(nullptr, kMakerLink);
  OpenWebLink(nullptr, kGameLink);
  OpenMoreGames(nullptr);
  ASSERT_EQ(host::ShownMessageBoxes().size(), 3u);
  EXPECT_EQ(host::ShownMessageBoxes()[0].text, "message 14");
  EXPECT_EQ(host::ShownMessageBoxes()[1].text, "message 15");
  EXPECT_EQ(host::ShownMessageBoxes()[2].text, "message 13");
  for (const auto& box : host::ShownMessageBoxes()) {
    EXPECT_EQ(box.caption, "Tarvo Demo");
    EXPECT_EQ(box.style, 0x30u);
  }
}

}  // namespace
