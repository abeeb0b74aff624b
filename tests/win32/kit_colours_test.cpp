// tests/win32/kit_colours_test.cpp: the test kit's helper (kitsettings.exe)
// keeps the session's system colours as it keeps the registry keys: a test
// that set them and never put them back (stopped, crashed, its console
// closed) leaves them changed only until the helper's next "restore", at
// the end of the run or at the start of the next one. The helper's own
// pieces are run here, in this process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kit/system_colours.h"

namespace {

const int kElements[] = {COLOR_3DFACE, COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_HOTLIGHT};
constexpr COLORREF kNavy = RGB(0, 0, 96);
constexpr COLORREF kYellow = RGB(255, 255, 0);

class KitColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int element : kElements) before.push_back(GetSysColor(element));
  }
  // Whatever happened, this test leaves the colours as it found them.
  void TearDown() override { SetSysColors(4, kElements, before.data()); }
  std::vector<COLORREF> before;
};

TEST_F(KitColoursTest, ColoursAStoppedTestLeftChangedArePutBack) {
  const std::string kept = SnapshotSystemColours();
  // What the high-contrast test sets, left behind as by a test that ended
  // before its own clean-up.
  const COLORREF scheme[] = {kNavy, kYellow, kYellow, kYellow};
  ASSERT_TRUE(SetSysColors(4, kElements, scheme));
  ASSERT_EQ(GetSysColor(COLOR_3DFACE), kNavy);

  bool changed = false;
  EXPECT_TRUE(RestoreSystemColours(kept, changed));
  EXPECT_TRUE(changed);
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(kElements[i]);
    EXPECT_EQ(GetSysColor(kElements[i]), before[i]) << "got 0x" << std::hex << GetSysColor(kElements[i]);
  }
  EXPECT_EQ(SnapshotSystemColours(), kept) << "an element the scheme did not touch was changed";

  // Nothing changed since: said so, and nothing is set.
  EXPECT_TRUE(RestoreSystemColours(kept, changed));
  EXPECT_FALSE(changed);
}

TEST_F(KitColoursTest, ADamagedSnapshotChangesNothing) {
  const std::string kept = SnapshotSystemColours();
  bool changed = true;
  EXPECT_FALSE(RestoreSystemColours(kept.substr(0, kept.size() - 1), changed));
  EXPECT_FALSE(changed);
  EXPECT_FALSE(RestoreSystemColours("", changed));
  EXPECT_EQ(SnapshotSystemColours(), kept);
}

}  // namespace
