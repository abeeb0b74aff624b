// tests/unit/advanced_options_test.cpp: OpenAdvancedOptions, the warning
// before the Advanced options and "AdvWarning".
#include <optional>
#include <string>

#include "options/advanced_options.h"
#include "platform/ui.h"
#include "tests/unit/options_settings_fixture.h"

namespace {

const std::string kWarningText = "WARNING!  Tinkering with the advanced options";
// A made-up handle that is never used as a window; it is only compared with the owner the message
// box and the dialog receive.
platform::WindowHandle const kOwner = reinterpret_cast<platform::WindowHandle>(0x1234);

class OpenAdvancedOptionsTest : public OptionsSettingsTest {
 protected:
  void SetUp() override {
    OptionsSettingsTest::SetUp();
    // The shown warning's text is checked against kWarningText, so the string must be in place
    // before any case runs.
    host::PutString(54, kWarningText);
  }
  // The dialog, when run, ends with `result` and records the owner it got.
  void DialogEndsWith(std::intptr_t result) {
    // The handler holds `this`, so it records into the fixture that installed it; each test
    // installs a new one after SetUp.
    host::SetDialogHandler([this, result](const std::string&, platform::WindowHandle owner) {
      dialogOwner = owner;
      return result;
    });
  }
  platform::WindowHandle dialogOwner = nullptr;
};

struct WarningCase {
  const char* name;
  std::optional<std::uint32_t> storedWarning;  // "AdvWarning" before; nullopt: missing
  int answer;                                  // to the warning, when it comes
  std::intptr_t dialogResult;
  bool warningShown;
  bool dialogRun;
  // "AdvWarning" after the call; nullopt means it is still missing.
  std::optional<std::uint32_t> warningAfter;
  std::intptr_t result;
};

// Example: "any non-zero counts as accepted" stores 7, shows no warning, runs the dialog, returns
// the dialog's 0 and leaves "AdvWarning" at 1.
const WarningCase kWarningCases[] = {
    {"first opening accepted, OK", std::nullopt, platform::kAnswerOk, 1, true, true, 1u, 1},
    {"first opening accepted, Cancel", std::nullopt, platform::kAnswerOk, 0, true, true, 1u, 0},
    {"dialog cannot be created", std::nullopt, platform::kAnswerOk, -1, true, true, 1u, -1},
    {"warning declined", std::nullopt, platform::kAnswerCancel, 1, true, false, std::nullopt, 0},
    {"stored 0 counts as not accepted", 0u, platform::kAnswerCancel, 1, true, false, 0u, 0},
    {"accepted before", 1u, platform::kAnswerCancel, 1, false, true, 1u, 1},
    {"any non-zero counts as accepted", 7u, platform::kAnswerCancel, 0, false, true, 1u, 0},
};

TEST_F(OpenAdvancedOptionsTest, WarningDialogAndAdvWarning) {
  for (const WarningCase& c : kWarningCases) {
    SCOPED_TRACE(c.name);
    // Each case calls SetUp and TearDown itself, so the stored settings, queued answers and
    // recorded boxes and dialogs start empty for every row.
    SetUp();
    if (c.storedWarning) PutNumber("AdvWarning", *c.storedWarning);
    // An answer is queued even for rows that expect no warning; it must then go unused, since zero
    // boxes are expected.
    host::QueueMessageBoxAnswer(c.answer);
    DialogEndsWith(c.dialogResult);

    EXPECT_EQ(OpenAdvancedOptions(kOwner), c.result);

    const auto& boxes = host::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), c.warningShown ? 1u : 0u);
    if (c.warningShown) {
      EXPECT_EQ(boxes[0].text, kWarningText);
      EXPECT_EQ(boxes[0].caption, "Advanced Options");
      EXPECT_EQ(boxes[0].style, 1u) << "OK and Cancel, no icon";
      EXPECT_EQ(boxes[0].owner, kOwner);
    }
    const auto& dialogs = host::DialogsRun();
    ASSERT_EQ(dialogs.size(), c.dialogRun ? 1u : 0u);
    if (c.dialogRun) {
      EXPECT_EQ(dialogs[0], "ADVANCED");
      EXPECT_EQ(dialogOwner, kOwner);
    }
    EXPECT_EQ(StoredNumber("AdvWarning"), c.warningAfter);
    TearDown();
  }
}

TEST_F(OpenAdvancedOptionsTest, DecliningKeepsAskingAndAcceptingOnceStopsIt) {
  DialogEndsWith(0);
  host::QueueMessageBoxAnswer(platform::kAnswerCancel);
  // Declined, so neither the dialog nor "AdvWarning" follows; the second call asks again, is
  // accepted and stores it, and the third asks nothing.
  OpenAdvancedOptions(kOwner);
  host::QueueMessageBoxAnswer(platform::kAnswerOk);
  OpenAdvancedOptions(kOwner);
  OpenAdvancedOptions(kOwner);
  EXPECT_EQ(host::ShownMessageBoxes().size(), 2u) << "declined, then accepted; the third opening asks nothing";
  EXPECT_EQ(host::DialogsRun().size(), 2u);
}

TEST_F(OpenAdvancedOptionsTest, WithoutSettingsTheWarningComesEveryTimeAndNothingIsWritten) {
  // With the settings dropped, "AdvWarning" cannot be stored, so acceptance is never remembered;
  // no answers are queued here, yet both calls still run the dialog.
  DropSettings();
  DialogEndsWith(1);
  EXPECT_EQ(OpenAdvancedOptions(kOwner), 1);
  EXPECT_EQ(OpenAdvancedOptions(kOwner), 1);
  EXPECT_EQ(host::ShownMessageBoxes().size(), 2u);
  EXPECT_EQ(host::DialogsRun().size(), 2u);
  EXPECT_FALSE(Stored("AdvWarning"));
}

}  // namespace
