// tests/unit/extra_params_dialog_rules_test.cpp: what the Advanced options
// dialog does with the extra parameters when it opens and at OK, and what a
// later start of the Launcher gets back.
#include <optional>
#include <string>

#include "options/extra_params.h"
#include "options/extra_params_dialog_rules.h"
#include "tests/unit/options_settings_fixture.h"

namespace {

using ExtraParamsDialogTest = OptionsSettingsTest;

struct ReloadCase {
  const char* name;
  std::optional<std::uint32_t> saveCommands;  // nullopt: missing
  std::optional<std::string> commands;        // nullopt: missing
  std::uint32_t alwaysAfter;
  std::string textAfter;  // the text in memory before is "typed earlier"
};

const ReloadCase kReloadCases[] = {
    {"nothing stored keeps the text of this run", std::nullopt, "+stored 1", 0, "typed earlier"},
    {"flag clear keeps the text of this run", 0u, "+stored 1", 0, "typed earlier"},
    {"flag set replaces it with the stored text", 1u, "+stored 1", 1, "+stored 1"},
    {"any non-zero flag counts as set", 5u, "+stored 1", 5, "+stored 1"},
    {"flag set without a stored text empties it", 1u, std::nullopt, 1, ""},
    {"253 characters are loaded", 1u, std::string(253, 'a'), 1, std::string(253, 'a')},
    {"254 characters, the most OK stores, are loaded", 1u, std::string(254, 'a'), 1, std::string(254, 'a')},
    {"255 characters, more than OK stores, are not", 1u, std::string(255, 'a'), 1, ""},
};

TEST_F(ExtraParamsDialogTest, ReloadWhenTheDialogOpens) {
  for (const ReloadCase& c : kReloadCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.saveCommands) PutNumber("Save Commands", *c.saveCommands);
    if (c.commands) PutText("Commands", *c.commands);
    TheLauncher().extraParams = "typed earlier";

    EXPECT_EQ(LoadExtraParams(), ExtraParamsLoad::kRead);
    EXPECT_EQ(TheLauncher().alwaysExtraParams, c.alwaysAfter);
    EXPECT_EQ(TheLauncher().extraParams, c.textAfter);
    TearDown();
  }
}

// Another program may store the text without its terminator: everything OK
// could have stored comes back, and a longer text stays out whole.
TEST_F(ExtraParamsDialogTest, ATextStoredWithoutItsTerminatorLoadsUpToWhatOkStores) {
  const struct {
    std::size_t characters;
    std::string loaded;
  } cases[] = {{0, ""}, {253, std::string(253, 'b')}, {254, std::string(254, 'b')}, {255, ""}, {509, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.characters);
    SetUp();
    PutNumber("Save Commands", 1);
    const std::string bytes(c.characters, 'b');
    host::PutRegistryValue(kKeyPath, "Commands", platform::kRegistryText, bytes.data(),
                           static_cast<std::uint32_t>(bytes.size()));
    EXPECT_EQ(LoadExtraParams(), ExtraParamsLoad::kRead);
    EXPECT_EQ(TheLauncher().extraParams, c.loaded);
    TearDown();
  }
}

TEST_F(ExtraParamsDialogTest, ReloadWithoutSettingsChangesNothing) {
  DropSettings();
  TheLauncher().extraParams = "typed earlier";
  TheLauncher().alwaysExtraParams = 1;
  EXPECT_EQ(LoadExtraParams(), ExtraParamsLoad::kNoSettingsStore);
  EXPECT_EQ(TheLauncher().extraParams, "typed earlier");
  EXPECT_EQ(TheLauncher().alwaysExtraParams, 1u);
}

TEST_F(ExtraParamsDialogTest, OkTakesAtMost254Characters) {
  const struct {
    std::string typed;
    std::string taken;
  } cases[] = {
      {"", ""},
      {"+DisableFog 1", "+DisableFog 1"},
      {std::string(254, 'x'), std::string(254, 'x')},
      {std::string(300, 'x'), std::string(254, 'x')},
  };
  for (const auto& c : cases) {
    TakeExtraParamsText(c.typed);
    EXPECT_EQ(TheLauncher().extraParams, c.taken) << "typed " << c.typed.size() << " characters";
  }
}

TEST_F(ExtraParamsDialogTest, SavingWithTheBoxSetStoresFlagAndText) {
  TakeExtraParamsText("+DisableFog 1");
  SaveExtraParamsChoice(true);
  EXPECT_EQ(TheLauncher().alwaysExtraParams, 1u);
  EXPECT_EQ(StoredNumber("Save Commands"), std::optional<std::uint32_t>(1));
  EXPECT_EQ(StoredTextBytes("Commands"), std::string("+DisableFog 1", 14)) << "stored with its terminator";
}

TEST_F(ExtraParamsDialogTest, SavingWithTheBoxClearLeavesTheOldTextStored) {
  PutNumber("Save Commands", 1);
  PutText("Commands", "+old 1");
  TheLauncher().alwaysExtraParams = 1;
  TakeExtraParamsText("+new 1");
  SaveExtraParamsChoice(false);
  EXPECT_EQ(TheLauncher().alwaysExtraParams, 0u);
  EXPECT_EQ(StoredNumber("Save Commands"), std::optional<std::uint32_t>(0));
  EXPECT_EQ(StoredTextBytes("Commands"), std::string("+old 1", 7));
  EXPECT_EQ(TheLauncher().extraParams, "+new 1") << "the text still reaches the game in this run";
}

TEST_F(ExtraParamsDialogTest, SavingWithoutSettingsChangesNothing) {
  DropSettings();
  TakeExtraParamsText("+x 1");
  SaveExtraParamsChoice(true);
  EXPECT_EQ(TheLauncher().alwaysExtraParams, 0u);
  EXPECT_EQ(TheLauncher().extraParams, "+x 1");
}

// Whatever OK stores comes back, at the next start of the Launcher and when
// the dialog is opened again in the same run; a longer text put in the
// store by someone else stays out.
TEST_F(ExtraParamsDialogTest, StoredTextComesBackAtTheNextStartAndAtTheNextOpening) {
  const struct {
    const char* name;
    std::string typed;   // taken at OK with the box set; empty: nothing typed
    std::string stored;  // written straight to "Commands" instead
    std::string loaded;
  } cases[] = {
      {"13 characters", std::string(13, 'p'), "", std::string(13, 'p')},
      {"253 characters", std::string(253, 'p'), "", std::string(253, 'p')},
      {"254 characters", std::string(254, 'p'), "", std::string(254, 'p')},
      {"400 typed, cut to 254 at OK", std::string(400, 'p'), "", std::string(254, 'p')},
      {"255 stored by someone else", "", std::string(255, 'p'), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.typed.empty()) {
      PutNumber("Save Commands", 1);
      PutText("Commands", c.stored);
    } else {
      TakeExtraParamsText(c.typed);
      SaveExtraParamsChoice(true);
    }

    // Opening the dialog again in the same run.
    EXPECT_EQ(LoadExtraParams(), ExtraParamsLoad::kRead);
    EXPECT_EQ(TheLauncher().extraParams, c.loaded) << "after reopening";

    // The next start of the Launcher.
    SettingsStore* settings = TheLauncher().settings;
    ResetLauncherState();
    TheLauncher().settings = settings;
    EXPECT_EQ(LoadExtraParams(), ExtraParamsLoad::kRead);
    EXPECT_EQ(TheLauncher().alwaysExtraParams, 1u);
    EXPECT_EQ(TheLauncher().extraParams, c.loaded) << "after a restart";
    TearDown();
  }
}

TEST_F(ExtraParamsDialogTest, ClearingTheBoxLaterMakesTheNextStartEmpty) {
  TakeExtraParamsText("+DisableFog 1");
  SaveExtraParamsChoice(true);
  SaveExtraParamsChoice(false);

  SettingsStore* settings = TheLauncher().settings;
  ResetLauncherState();
  TheLauncher().settings = settings;
  LoadExtraParams();
  EXPECT_EQ(TheLauncher().extraParams, "");
  EXPECT_TRUE(Stored("Commands")) << "the old text stays in the store, unread";
}

}  // namespace
