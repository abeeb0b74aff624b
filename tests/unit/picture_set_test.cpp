// PictureSet: loading by name, ownership, Clear, the palette slots, and
// drawing a picture through the current palette.
#include <gtest/gtest.h>

#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "support/picture_drawing.h"
#include "support/picture_set.h"
#include "support/resource_module.h"
#include "tests/fixtures/picture_files.h"

namespace {

using fixtures::Bytes;

// Each test starts from a reset host. The fake module holds a palette and a 320 by 240 packed
// bitmap, both under the name "TARVO", and the set is already initialised with that module and
// window as its owners.
class PictureSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    host::PutResource(&module, "TARVO", platform::kPaletteResource, fixtures::TestTriples());
    host::PutResource(&module, "TARVO", platform::kBitmapResource,
                      fixtures::MakePackedBitmap(320, 240, fixtures::TestPixels(320, 240)));
    // Init must come before any load, because both loads search the set's module (checked in
    // LoadsSearchTheSetsModule).
    set.Init(&module, &window);
  }
  void TearDown() override {
    set.Clear();
    // resourceModule is a global that each load sets. Clearing it here keeps a pointer to this
    // fixture's member from outliving the test.
    resourceModule = nullptr;
  }

  // module and window are used only for their addresses, which serve as the set's owner handles.
  int module = 0;
  int window = 0;
  PictureSet set;
};

// A default PictureSet has null owners, no saved or current palette and empty lists. Init returns
// 1 and records the module and window it is given.
TEST_F(PictureSetTest, NewSetIsEmptyAndInitStoresItsOwners) {
  PictureSet fresh;
  EXPECT_EQ(fresh.instance, nullptr);
  EXPECT_EQ(fresh.window, nullptr);
  EXPECT_EQ(fresh.savedPalette, nullptr);
  EXPECT_EQ(fresh.currentPalette, nullptr);
  EXPECT_TRUE(fresh.bitmaps.empty() && fresh.palettes.empty());
  EXPECT_EQ(fresh.Init(&module, &window), 1);
  EXPECT_EQ(fresh.instance, &module);
  EXPECT_EQ(fresh.window, &window);
}

TEST_F(PictureSetTest, LoadsSearchTheSetsModule) {
  // resourceModule is cleared before each load, so the following check shows that this very load
  // pointed it at the set's module.
  resourceModule = nullptr;
  ImagePalette* palette = set.LoadPalette("TARVO", 1);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(resourceModule, &module);
  EXPECT_EQ(set.currentPalette, nullptr) << "loading must not make the palette current";
  resourceModule = nullptr;
  DibImage* picture = set.LoadPicture("TARVO", 0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(resourceModule, &module);
  EXPECT_EQ(picture->width, 320);
  // LoadPicture takes the window's context while it builds the picture, and it must hand it back
  // before returning.
  EXPECT_EQ(host::OpenContexts(), 0) << "the window's context was not released";
}

// Loading the same name twice is not cached: each call makes a separate object with its own handle
// or bits, and both stay in the set's lists until Clear.
TEST_F(PictureSetTest, SameNameTwiceGivesTwoOwnedObjectsThatClearFrees) {
  ImagePalette* first = set.LoadPalette("TARVO", 1);
  ImagePalette* second = set.LoadPalette("TARVO", 1);
  DibImage* picture = set.LoadPicture("TARVO", 0);
  DibImage* again = set.LoadPicture("TARVO", 0);
  ASSERT_TRUE(first && second && picture && again);
  EXPECT_NE(first, second);
  EXPECT_NE(first->handle, second->handle);
  EXPECT_NE(picture->bits, again->bits);
  EXPECT_EQ(set.palettes.size(), 2u);
  EXPECT_EQ(set.bitmaps.size(), 2u);
  EXPECT_EQ(host::LivePalettes(), 2);
  EXPECT_EQ(host::LiveDibSections(), 2);

  // The current palette points at an owned palette here, to show that Clear drops that pointer
  // along with the lists. savedPalette points at a local to show that Clear leaves it alone.
  set.currentPalette = first;
  int restore = 0;
  set.savedPalette = &restore;
  set.Clear();
  EXPECT_EQ(host::LivePalettes(), 0);
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_TRUE(set.palettes.empty() && set.bitmaps.empty());
  EXPECT_EQ(set.currentPalette, nullptr);
  EXPECT_EQ(set.instance, nullptr);
  EXPECT_EQ(set.window, nullptr);
  EXPECT_EQ(set.savedPalette, &restore) << "Clear must keep savedPalette";
  // Cleared here so that the set, which the fixture clears again in TearDown, holds no pointer to
  // a local that is about to go out of scope.
  set.savedPalette = nullptr;
}

// Four failures, each returning null: a missing palette, a bitmap resource of 100 zero bytes, a
// missing file, and a palette the host refuses to create. None of them may leave a list entry, a
// live host object or an open context.
TEST_F(PictureSetTest, FailedLoadsLeaveTheListsAndNothingBehind) {
  host::PutResource(&module, "BROKEN", platform::kBitmapResource, Bytes(100, 0));
  EXPECT_EQ(set.LoadPalette("MISSING", 1), nullptr);
  EXPECT_EQ(set.LoadPicture("BROKEN", 0), nullptr);
  EXPECT_EQ(set.LoadPicture("missing.pcx", 0), nullptr);
  // The TARVO palette resource is found, but the host now refuses to create the palette, so only
  // the creation step fails.
  host::FailPaletteCreation(true);
  EXPECT_EQ(set.LoadPalette("TARVO", 1), nullptr);
  EXPECT_TRUE(set.palettes.empty() && set.bitmaps.empty());
  EXPECT_EQ(host::LivePalettes(), 0);
  EXPECT_EQ(host::LiveDibSections(), 0);
  EXPECT_EQ(host::OpenContexts(), 0);
}

// Whether LoadPicture succeeds (TARVO) or fails (BROKEN), it selects a leftover savedPalette back
// into the context exactly once and then nulls the field. When nothing is left over, it selects
// nothing.
TEST_F(PictureSetTest, LoadPicturePutsALeftOverSavedPaletteBack) {
  host::PutResource(&module, "BROKEN", platform::kBitmapResource, Bytes(100, 0));
  for (const char* name : {"TARVO", "BROKEN"}) {
    SCOPED_TRACE(name);
    int leftOver = 0;
    set.savedPalette = &leftOver;
    std::size_t before = host::PaletteSelections().size();
    set.LoadPicture(name, 0);
    EXPECT_EQ(set.savedPalette, nullptr);
    ASSERT_EQ(host::PaletteSelections().size(), before + 1);
    EXPECT_EQ(host::PaletteSelections().back().palette, &leftOver);
  }
  std::size_t before = host::PaletteSelections().size();
  set.LoadPicture("TARVO", 0);
  EXPECT_EQ(host::PaletteSelections().size(), before) << "nothing to put back, nothing selected";
}

TEST_F(PictureSetTest, DrawingSelectsTheCurrentPaletteAndPutsTheOldOneBack) {
  set.currentPalette = set.LoadPalette("TARVO", 1);
  DibImage* picture = set.LoadPicture("TARVO", 0);
  ASSERT_TRUE(set.currentPalette && picture);
  platform::DeviceContext context = platform::GetWindowContext(&window);

  // With true, the current palette is selected as a background palette. The palette it displaces,
  // the host default, is kept in savedPalette for RestoreSavedPalette.
  set.SelectCurrentPalette(context, true);
  EXPECT_EQ(set.savedPalette, host::DefaultPalette());
  EXPECT_EQ(host::SelectedPalette(context), set.currentPalette->handle);
  EXPECT_TRUE(host::SelectedAsBackground(context));
  // The destination is 640 by 480 at (5, 6), twice the 320 by 240 source, so the host records a
  // stretched draw.
  ASSERT_TRUE(DrawDibImage(context, *picture, 5, 6, 640, 480));
  set.RestoreSavedPalette(context);
  EXPECT_EQ(host::SelectedPalette(context), host::DefaultPalette());
  EXPECT_EQ(set.savedPalette, nullptr);
  platform::ReleaseWindowContext(&window, context);

  ASSERT_EQ(host::DrawnPictures().size(), 1u);
  const auto& drawn = host::DrawnPictures()[0];
  EXPECT_EQ(drawn.palette, set.currentPalette->handle);
  EXPECT_EQ(drawn.picture.usage, platform::kDibPalColors);
  EXPECT_EQ(drawn.picture.bits, picture->bits);
  // The DibImage object itself is passed as the bitmap info, alongside its bits.
  EXPECT_EQ(drawn.picture.bitmapInfo, static_cast<const void*>(picture));
  EXPECT_EQ(drawn.picture.left, 5);
  EXPECT_EQ(drawn.picture.top, 6);
  EXPECT_EQ(drawn.picture.width, 640);
  EXPECT_EQ(drawn.picture.height, 480);
  EXPECT_EQ(drawn.picture.sourceWidth, 320);
  EXPECT_EQ(drawn.picture.sourceHeight, 240);
}

// A PCX of 8 by 2 pixels built from 24 bytes per row. With no current palette,
// SelectCurrentPalette saves nothing, and the picture is drawn with RGB colours through the
// default palette.
TEST_F(PictureSetTest, WithoutAPaletteThePictureIsDrawnAsItIs) {
  Bytes rgb = fixtures::TestPixels(8 * 3, 2);
  host::PutFile("deep.pcx", fixtures::AsText(fixtures::MakePcx(8, 2, 3, rgb)));
  DibImage* picture = set.LoadPicture("deep.pcx", 0);
  ASSERT_NE(picture, nullptr);
  platform::DeviceContext context = platform::GetWindowContext(&window);
  set.SelectCurrentPalette(context, false);
  EXPECT_EQ(set.savedPalette, nullptr);
  EXPECT_TRUE(DrawDibImage(context, *picture, 0, 0, 8, 2));
  platform::ReleaseWindowContext(&window, context);
  ASSERT_EQ(host::DrawnPictures().size(), 1u);
  EXPECT_EQ(host::DrawnPictures()[0].palette, host::DefaultPalette());
  EXPECT_EQ(host::DrawnPictures()[0].picture.usage, platform::kDibRgbColors);

  DibImage empty;
  // A null context makes DrawDibImage fail and return false, even for an empty picture.
  EXPECT_FALSE(DrawDibImage(nullptr, empty, 0, 0, 8, 2));
}

// The destructor frees owned palettes and DIB sections just as Clear does.
TEST_F(PictureSetTest, DestroyingASetFreesWhatItOwns) {
  {
    PictureSet scoped;
    scoped.Init(&module, &window);
    ASSERT_NE(scoped.LoadPalette("TARVO", 1), nullptr);
    ASSERT_NE(scoped.LoadPicture("TARVO", 0), nullptr);
  }
  EXPECT_EQ(host::LivePalettes(), 0);
  EXPECT_EQ(host::LiveDibSections(), 0);
}

}  // namespace
