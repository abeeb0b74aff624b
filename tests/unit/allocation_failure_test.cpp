// tests/unit/allocation_failure_test.cpp: every allocation that loading a
// picture or palette, keeping it in a picture set, copying a module's mode
// list or building a module's list makes is failed in turn. Each failure
// must end the operation as a failure, with nothing thrown and nothing left
// behind; once no allocation fails, the operation succeeds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/module_query.h"
#include "display/renderer_scan.h"
#include "platform/host/host_allocations.h"
#include "platform/host/host_graphics.h"
#include "platform/host/host_modules.h"
#include "platform/host/host_platform.h"
#include "renderers/mode_list.h"
#include "support/dib_image.h"
#include "support/picture_set.h"
#include "support/resource_module.h"
#include "tests/fixtures/picture_files.h"
#include "tests/unit/allocation_failures.h"

namespace {

using fixtures::Bytes;

class AllocationFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    resourceModule = nullptr;
  }
  void TearDown() override { host::StopFailingAllocations(); }
};

TEST_F(AllocationFailureTest, PictureFilesAndTheirBytesInMemory) {
  const Bytes pixels = fixtures::TestPixels(64, 8, 3);
  const struct {
    const char* name;
    Bytes file;
    int (DibImage::*decode)(const unsigned char*, std::size_t, platform::DeviceContext, std::uint32_t);
  } cases[] = {
      {"pic.bmp", fixtures::MakeBmp(64, 8, pixels), &DibImage::CreateFromBmp},
      {"pic.rid", fixtures::MakeRid(64, 8, pixels), &DibImage::CreateFromRid},
      {"one.pcx", fixtures::MakePcx(64, 8, 1, pixels), &DibImage::CreateFromPcx},
      {"three.pcx", fixtures::MakePcx(64, 8, 3, fixtures::TestPixels(192, 8)), &DibImage::CreateFromPcx},
      {"rows.pid", fixtures::MakePid(64, 8, pixels, false), &DibImage::CreateFromPid},
      {"skips.pid", fixtures::MakePid(64, 8, pixels, true), &DibImage::CreateFromPid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host::PutFile(c.name, fixtures::AsText(c.file));
    DibImage picture;
    auto nothingKept = [&](long) {
      EXPECT_EQ(picture.bits, nullptr);
      EXPECT_EQ(host::LiveDibSections(), 0);
    };
    long failed = FailEachAllocationInTurn([&] { return picture.Load(c.name, nullptr, 0) == 1; }, nothingKept);
    EXPECT_GT(failed, 0) << "reading the file allocates nothing that could fail";
    picture.Free();
    FailEachAllocationInTurn([&] { return (picture.*c.decode)(c.file.data(), c.file.size(), nullptr, 0) == 1; },
                             nothingKept);
    picture.Free();
  }
}

TEST_F(AllocationFailureTest, PictureSetKeepsNothingItCouldNotFinish) {
  int module = 0;
  host::PutResource(&module, "TARVO", platform::kPaletteResource, fixtures::TestTriples());
  host::PutResource(&module, "TARVO", platform::kBitmapResource,
                    fixtures::MakePackedBitmap(320, 240, fixtures::TestPixels(320, 240)));
  PictureSet set;
  set.Init(&module, nullptr);
  auto empty = [&](long) {
    EXPECT_TRUE(set.bitmaps.empty());
    EXPECT_TRUE(set.palettes.empty());
    EXPECT_EQ(host::LiveDibSections(), 0);
    EXPECT_EQ(host::LivePalettes(), 0);
  };
  FailEachAllocationInTurn([&] { return set.LoadPalette("TARVO", 1) != nullptr; }, empty);
  set.Clear();
  set.Init(&module, nullptr);
  FailEachAllocationInTurn([&] { return set.LoadPicture("TARVO", 0) != nullptr; }, empty);
  set.Clear();
}

TEST_F(AllocationFailureTest, RendererScanSkipsAModuleItCannotCopyWhole) {
  host::FakeModule module;
  module.title = "Titled";
  module.modes = {host::MakeModeRecord(1, "Card A", "First", 640, 480, 16),
                  host::MakeModeRecord(1, "Card B", "Second", 800, 600, 16),
                  host::MakeModeRecord(1, "Card A", "First", 1024, 768, 32)};
  host::PutModule("CARDS.REN", module);
  DisplayConfig config;
  long failed = FailEachAllocationInTurn(
      [&] { return ScanRenderers(config, "") == 1; },
      [&](long failing) {
        EXPECT_TRUE(config.renderers.empty()) << "allocation " << failing;
        EXPECT_EQ(host::Helpers().open, 0) << "the helper was not closed";
      });
  EXPECT_GT(failed, 0);
  ASSERT_EQ(config.renderers.size(), 1u);
  EXPECT_EQ(config.renderers[0]->displays.size(), 2u);
}

// In the helper: a copy that cannot be made whole is no offer, and the
// module gets its list back and is unloaded all the same.
TEST_F(AllocationFailureTest, TheHelperHandsTheListBackWhenItCannotCopyIt) {
  host::FakeModule module;
  module.modes = {host::MakeModeRecord(1, "Card A", "First", 640, 480, 16),
                  host::MakeModeRecord(1, "Card B", "Second", 800, 600, 16)};
  host::PutModule("CARDS.REN", module);
  long failed = FailEachAllocationInTurn(
      [&] { return !AskModuleForModes("CARDS.REN").empty(); },
      [&](long failing) {
        EXPECT_EQ(host::Modules().openModules, 0) << "the module stayed loaded, allocation " << failing;
        EXPECT_EQ(host::Modules().outstandingLists, 0) << "the list was not handed back, allocation " << failing;
      });
  EXPECT_GT(failed, 0);
  EXPECT_EQ(host::Modules().badFrees, 0);
}

// What a renderer module builds in its exported GetSupportedModes: a record
// it cannot have makes the whole list null rather than a shorter one.
TEST_F(AllocationFailureTest, AModuleListMissingARecordIsNotHandedOut) {
  FailEachAllocationInTurn(
      [] {
        ModeList list;
        for (int i = 0; i < 4; ++i) list.Add(0, "Card", "Name", 320 * (i + 1), 240, 16);
        ModeRecord* head = list.Release();
        int records = 0;
        for (const ModeRecord* record = head; record; record = record->next) ++records;
        ModeList::Free(head);
        return head != nullptr && records == 4;
      },
      [](long) {});
}

}  // namespace
