// tests/unit/detail_level_test.cpp: the detail dialog's commands: each of
// the three buttons records its level and that a level was chosen (which
// puts the pieces on the game's command line); Escape and every other
// command change nothing, since the dialog can only be left by a choice.
#include <gtest/gtest.h>

#include <cstdint>

#include "options/detail_level.h"
#include "platform/host/host_platform.h"
#include "state/launcher_state.h"

namespace {

class DetailLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    ResetLauncherState();
  }
};

TEST_F(DetailLevelTest, EachButtonRecordsItsLevelAndALaterChoiceReplacesIt) {
  struct Case {
    int command;
    std::int32_t level;
    const char* pieces;
  };
  const Case cases[] = {
      {kDetailLowButton, 0, " ++globaldetail 0 ++Sound16Bit 0"},
      {kDetailMediumButton, 1, " ++globaldetail 1 ++Sound16Bit 1"},
      {kDetailHighButton, 2, " ++globaldetail 2 ++Sound16Bit 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // From a fresh run, and over each other level chosen before.
    for (std::int32_t before : {-1, 0, 1, 2}) {
      SCOPED_TRACE(before);
      ResetLauncherState();
      if (before >= 0) {
        TheLauncher().detailLevel = before;
        TheLauncher().detailChosen = 1;
      }
      EXPECT_TRUE(PickDetailLevel(c.command));
      EXPECT_EQ(TheLauncher().detailLevel, c.level);
      EXPECT_EQ(TheLauncher().detailChosen, 1u);
      EXPECT_EQ(DetailArguments(), c.pieces);
    }
  }
}

TEST_F(DetailLevelTest, EscapeAndOtherCommandsChangeNothing) {
  // Escape (IDCANCEL), Enter without a button (IDOK), the ids between and
  // beside the buttons'.
  const int ignored[] = {2, 1, 0, kDetailLowButton - 1, kDetailLowButton + 1, kDetailHighButton + 1, -1};
  for (int command : ignored) {
    SCOPED_TRACE(command);
    for (bool chosenBefore : {false, true}) {
      ResetLauncherState();
      if (chosenBefore) {
        TheLauncher().detailLevel = 2;
        TheLauncher().detailChosen = 1;
      }
      EXPECT_FALSE(PickDetailLevel(command));
      EXPECT_EQ(TheLauncher().detailLevel, chosenBefore ? 2 : 0);
      EXPECT_EQ(TheLauncher().detailChosen, chosenBefore ? 1u : 0u);
      EXPECT_EQ(DetailArguments(), chosenBefore ? " ++globaldetail 2 ++Sound16Bit 1" : "");
    }
  }
}

}  // namespace
