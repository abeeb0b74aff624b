// tests/unit/main_window_logic_test.cpp: the main window's picture across
// showings, its drawing through the palette, the link areas, the pointer
// shapes and the opening of the web pages.
#include <optional>

#include "platform/host/host_graphics.h"
#include "resources/links.h"
#include "shell/backdrop.h"
#include "shell/launcher_release.h"
#include "shell/main_window_events.h"
#include "shell/web_links.h"
#include "support/picture_set.h"
#include "tests/fixtures/picture_files.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// LoadBackdrop finds its artwork among the resources named "TARVO" of the Launcher's instance, so
// each case puts the pieces it wants on module and passes window as the owner.
class BackdropTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    // Without this, LoadBackdrop would look in another module, and the resources placed by
    // PutArtwork would never be found.
    TheLauncher().instance = &module;
  }
  // Leaving out either piece acts out artwork that is missing. The bitmap is 320 by 240 pixels,
  // which the drawing test expects as its source size.
  void PutArtwork(bool palette, bool bitmap) {
    if (palette) host::PutResource(&module, "TARVO", platform::kPaletteResource, fixtures::TestTriples());
    if (bitmap)
      host::PutResource(&module, "TARVO", platform::kBitmapResource,
                        fixtures::MakePackedBitmap(320, 240, fixtures::TestPixels(320, 240)));
  }
  // Both are used only through their addresses, as the module and window handles.
  int module = 0;
  int window = 0;
};

// The host counts live DIB sections and palettes. A count of 1 after two loads shows that the
// second load freed what the first one made before keeping its own.
TEST_F(BackdropTest, EveryShowingReplacesThePictureSetOfTheLastOne) {
  PutArtwork(true, true);
  LoadBackdrop(&window);
  PictureSet* first = TheLauncher().backdrop;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(TheLauncher().backdropBitmap, nullptr);
  ASSERT_NE(TheLauncher().backdropPalette, nullptr);
  // The set keeps the loaded palette as its current one, and the window it was loaded for, so
  // later drawing can select that palette.
  EXPECT_EQ(first->currentPalette, TheLauncher().backdropPalette);
  EXPECT_EQ(first->window, &window);

  LoadBackdrop(&window);
  EXPECT_EQ(host::LiveDibSections(), 1) << "the first showing's picture was not freed";
  EXPECT_EQ(host::LivePalettes(), 1) << "the first showing's palette was not freed";
  EXPECT_EQ(TheLauncher().backdrop->bitmaps.size(), 1u);

  // This is the same release the fixture's TearDown relies on. It must clear the three pointers as
  // well as free the handles, or a later load or release would meet stale pointers.
  ReleaseLauncherState();
  EXPECT_EQ(TheLauncher().backdrop, nullptr);
  EXPECT_EQ(TheLauncher().backdropBitmap, nullptr);
  EXPECT_EQ(TheLauncher().backdropPalette, nullptr);
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_EQ(host::LivePalettes(), 0);
}

// The picture is stretched from its 320 by 240 source onto the 327 by 245 frame. The plane flag
// reaches only the palette selection, and both planes are tried on the same loaded set.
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
    // The last two selections are the picture's palette, chosen for the drawing in the plane asked
    // for, and then the default palette put back once the drawing is done.
    EXPECT_EQ(selections[selections.size() - 2].background, background);
    EXPECT_EQ(selections.back().palette, host::DefaultPalette()) << "the earlier palette was not put back";
    EXPECT_EQ(TheLauncher().backdrop->savedPalette, nullptr);
  }
  // Every drawing borrows a device context, and this checks that each one was handed back.
  EXPECT_EQ(host::OpenContexts(), 0) << "a device context was not released";
}

// A palette alone is not enough: without the bitmap nothing is drawn. A bitmap without its palette
// is still drawn, just with no palette selected.
TEST_F(BackdropTest, MissingArtworkLeavesAWorkingWindow) {
  struct Case {
    bool palette;
    bool bitmap;
    bool drawn;
  };
  // Each case starts from a fresh platform and state, so the counts of drawings and selections
  // belong to that case alone.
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
    // Releasing here means the next case, and the call after the loop, start with no picture set.
    ReleaseBackdrop();
  }
  // After the last release, drawing must be a no-op and not use a set that was freed.
  DrawBackdrop(0, 0, 100, 100, false);  // no picture set at all
  EXPECT_TRUE(host::DrawnPictures().empty());
}

// ---- showing, activation and the system palette ----

class MainWindowEventsTest : public BackdropTest {
 protected:
  // The plane of the palette selected for the latest drawing, or nothing
  // when nothing has been drawn since `drawingsBefore`.
  std::optional<bool> DrawnInBackground(std::size_t drawingsBefore) const {
    // An unchanged count means the step being checked drew nothing, so the plane of an older
    // drawing is not reported.
    if (host::DrawnPictures().size() == drawingsBefore) return std::nullopt;
    const auto& selections = host::PaletteSelections();
    if (selections.size() < 2) return std::nullopt;
    // The last selection puts the default palette back, so the one before it is the picture's
    // palette with the plane it was drawn in.
    return selections[selections.size() - 2].background;
  }
  const PictureFrame frame{10, 12, 327, 245};
};

// The window asks for the owed sound at its first idle moment (the timer
// may come more than once); only the first call of a showing plays it, and
// a showing that ended owes nothing.
TEST_F(MainWindowEventsTest, TheWelcomeSoundPlaysOncePerShowingInTheBackgroundFromTheResource) {
  // No showing has started yet, so no sound is owed.
  PutArtwork(true, true);
  PlayOwedWelcomeSound();
  EXPECT_TRUE(host::PlayedSounds().empty()) << "played before any showing";
  for (int showing = 1; showing <= 2; ++showing) {
    StartMainWindowShowing(&window);
    PaintMainWindowPicture(&frame);
    MainWindowAppActivated(1, &frame);
    MainWindowPaletteChanged(nullptr, &window, &frame);
    // Painting, activation and a palette change do not play the sound; only the idle call does.
    EXPECT_EQ(host::PlayedSounds().size(), static_cast<std::size_t>(showing - 1)) << "played before it was asked for";
    // Two idle calls in one showing still play only one sound.
    PlayOwedWelcomeSound();  // the first idle moment
    PlayOwedWelcomeSound();
    EndMainWindowShowing();
    ASSERT_EQ(host::PlayedSounds().size(), static_cast<std::size_t>(showing));
    const host::PlayedSound& sound = host::PlayedSounds().back();
    EXPECT_EQ(sound.name, "TARVO");
    EXPECT_EQ(sound.module, &module) << "played from the Launcher's own resources";
    EXPECT_EQ(sound.flags, 0x00040004u | 0x0001u | 0x0002u) << "resource, asynchronous, no default sound";
  }
}

// Ending the showing clears the sound it owed. A timer message that arrives late finds nothing to
// play, while the next showing owes a sound of its own.
TEST_F(MainWindowEventsTest, AShowingThatEndsBeforeItsFirstIdleMomentPlaysNoSound) {
  PutArtwork(true, true);
  StartMainWindowShowing(&window);
  EndMainWindowShowing();
  PlayOwedWelcomeSound();  // a timer message still queued
  EXPECT_TRUE(host::PlayedSounds().empty());
  StartMainWindowShowing(&window);
  PlayOwedWelcomeSound();
  EXPECT_EQ(host::PlayedSounds().size(), 1u) << "the next showing owes its own";
}

// Any nonzero value counts as active (7 draws like 1) and is stored as given. Zero moves the
// drawing to the background plane, both at once and at every later paint.
TEST_F(MainWindowEventsTest, ActivationDecidesThePaletteFromThenOn) {
  PutArtwork(true, true);
  StartMainWindowShowing(&window);
  const struct {
    std::uint32_t active;
    bool background;
  } cases[] = {{1, false}, {0, true}, {7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    std::size_t before = host::DrawnPictures().size();
    MainWindowAppActivated(c.active, &frame);
    EXPECT_EQ(TheLauncher().appActive, c.active);
    EXPECT_EQ(DrawnInBackground(before), std::optional<bool>(c.background)) << "drawn again at once";
    before = host::DrawnPictures().size();
    PaintMainWindowPicture(&frame);
    EXPECT_EQ(DrawnInBackground(before), std::optional<bool>(c.background)) << "and at the next paint";
  }
  std::size_t before = host::DrawnPictures().size();
  // With no frame the plane is still recorded, but nothing can be drawn.
  MainWindowAppActivated(1, nullptr);
  EXPECT_EQ(TheLauncher().appActive, 1u) << "remembered even without a frame to draw in";
  EXPECT_EQ(host::DrawnPictures().size(), before);
}

// A palette change caused by the window itself draws nothing. A change from any other window
// redraws the picture in the plane set by the last activation.
TEST_F(MainWindowEventsTest, OnlyAnotherWindowsPaletteChangeRedrawsThePicture) {
  PutArtwork(true, true);
  StartMainWindowShowing(&window);
  int other = 0;
  const struct {
    const char* name;
    platform::WindowHandle changedBy;
    std::uint32_t active;
    std::optional<bool> background;  // nothing: not drawn
  } cases[] = {
      {"itself, active", &window, 1, std::nullopt},
      {"itself, inactive", &window, 0, std::nullopt},
      {"another window, active", &other, 1, false},
      {"another window, inactive", &other, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The activation passes no frame, so it draws nothing that could be mistaken for the palette
    // change's drawing.
    MainWindowAppActivated(c.active, nullptr);
    std::size_t before = host::DrawnPictures().size();
    MainWindowPaletteChanged(c.changedBy, &window, &frame);
    EXPECT_EQ(DrawnInBackground(before), c.background);
  }
}

// The link rectangles are left, top, right, bottom. Each pointer is a distinct address, so the one
// returned shows which was chosen, and strings 13 to 15 are the failure messages.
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

// Both corners of a rectangle are inside it: 100,200 and 180,212 find the maker's link, while 99
// or 181 on the same row, or 213 below it, find none.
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

  // With both rectangles the same, the point matches both, and the maker's link wins because it is
  // tested first.
  TheLauncher().gameLinkRect = TheLauncher().makerLinkRect;  // overlapping labels: link 1 is tested first
  EXPECT_EQ(LinkAtPoint(140, 206), kMakerLink);
  // A label missing at a later showing: no point, not even the corner of
  // the client area, opens its page.
  TheLauncher().makerLinkRect = MissingLinkRect();
  TheLauncher().gameLinkRect = MissingLinkRect();
  EXPECT_EQ(TheLauncher().makerLinkRect.left, -999);
  // Even -999,-999 finds no link, so a missing rectangle holds no point, not even one made of its
  // own values.
  for (auto [x, y] : {std::pair{0, 0}, {140, 206}, {-999, -999}, {-500, 0}})
    EXPECT_EQ(LinkAtPoint(x, y), kNoLink) << x << "," << y;
}

// Only the left-button bit turns the hand into the pressed hand. Away from any link the arrow is
// returned whatever buttons are held.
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
  LauncherState& state = TheLauncher();
  // The order is fixed: the hand, the pressed hand, then the system arrow.
  LoadLinkCursors();
  EXPECT_EQ(host::LoadedCursors(), (Names{"WEBHAND", "WEBCLICK", "<arrow>"}));
  const platform::CursorHandle hand = state.cursorLink, pressedHand = state.cursorLinkPressed,
                               arrow = state.cursorArrow;
  ASSERT_NE(hand, nullptr);
  ASSERT_NE(pressedHand, nullptr);
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(hand, pressedHand);
  EXPECT_NE(hand, arrow);
  EXPECT_NE(pressedHand, arrow);

  state.cursorLinkPressed = nullptr;  // as if "WEBCLICK" had failed
  // Only the slot left empty is loaded again. The list grows by that one name, and the filled
  // slots keep their handles.
  LoadLinkCursors();
  EXPECT_EQ(host::LoadedCursors(), (Names{"WEBHAND", "WEBCLICK", "<arrow>", "WEBCLICK"}));
  EXPECT_EQ(state.cursorLink, hand);
  EXPECT_EQ(state.cursorLinkPressed, pressedHand) << "the same resource loads the same shared cursor";
  EXPECT_EQ(state.cursorArrow, arrow);
}

// The maker's address comes from string 19 when it exists, and the game's falls back to its
// built-in page. kNoLink opens nothing, so four calls give three addresses, the last being More
// Games with the maker's home page.
TEST_F(WebLinkTest, LinksOpenTheirPagesAndReportFailures) {
  host::PutString(19, "http://maker.example.com/from-strings");
  OpenWebLink(nullptr, kMakerLink);
  OpenWebLink(nullptr, kGameLink);  // no string 20: the built-in address
  OpenWebLink(nullptr, kNoLink);
  OpenMoreGames(nullptr);
  EXPECT_EQ(host::OpenedWebAddresses(), (std::vector<std::string>{"http://maker.example.com/from-strings",
                                                                  TARVO_GAME_HOME_PAGE, TARVO_MAKER_HOME_PAGE}));
  EXPECT_TRUE(host::ShownMessageBoxes().empty());

  // When an address fails, each entry point shows its own message: 14 for the maker's link, 15 for
  // the game's and 13 for More Games, all with the same caption and style.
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
