// tests/unit/renderer_scan_test.cpp: finding renderer modules and copying
// their mode lists into the display tree, on the host's stand-in modules.
#include <gtest/gtest.h>

#include <cstring>

#include "display/module_query.h"
#include "display/module_answer.h"
#include "display/renderer_scan.h"
#include "display/display_selection.h"
#include "platform/host/host_modules.h"
#include "platform/host/host_platform.h"
#include "platform/modules.h"

using host::MakeModeRecord;

namespace {

// TearDown checks the host's module counters after every test, so each test also proves that it
// loaded, freed and unloaded everything in balance.
class RendererScanTest : public ::testing::Test {
 protected:
  void SetUp() override { host::ResetPlatform(); }
  void TearDown() override {
    // Whatever a test did, nothing may stay loaded or unreleased.
    EXPECT_EQ(host::Modules().openModules, 0) << "a module stayed loaded";
    EXPECT_EQ(host::Modules().outstandingLists, 0) << "a mode list was not freed";
    EXPECT_EQ(host::Modules().badFrees, 0) << "FreeModeList got a pointer it never handed out";
    EXPECT_EQ(host::Modules().emptyListsAsked, 0) << "a module was put with neither modes nor listIsNull";
  }

  // Builds a fake module that offers the given records and title. Every other field keeps its
  // default.
  static host::FakeModule WithModes(std::vector<ModeRecord> modes, std::string title = "") {
    host::FakeModule module;
    module.modes = std::move(modes);
    module.title = std::move(title);
    return module;
  }

  // One module of the current folder, asked as the helper asks what the
  // scan lists, and added from that answer as the scan adds it.
  RendererEntry* Load(const char* fileName) {
    // Resolves fileName in the current folder with ListedModulePath, asks the module for its
    // modes, and adds a renderer from the answer to config. It returns null when nothing is added.
    return AddRendererFromAnswer(config, fileName, AskModuleForModes(ListedModulePath(nullptr, fileName)));
  }

  // Shared across the Load calls of one test, so each successful Load appends another renderer.
  DisplayConfig config;
};

// The labels of a display's resolutions in stored order, each in the form "640 x 480 x 16".
std::vector<std::string> Labels(const DisplayEntry& display) {
  std::vector<std::string> labels;
  for (const auto& resolution : display.resolutions) labels.push_back(resolution->label);
  return labels;
}

}  // namespace

// Records are grouped by exact card description, with displays in order of each card's first
// record. The three "Card A" records make one display of three resolutions, the repeated 640 x 480
// x 16 included. "card a" forms a separate display, and the first record of a group supplies its
// renderer name and hardware value.
TEST_F(RendererScanTest, GroupsRecordsByExactCardDescriptionKeepingRecordOrder) {
  host::PutModule("MIXED.REN", WithModes({
                                   MakeModeRecord(1, "Card A", "First name", 640, 480, 16),
                                   MakeModeRecord(0, "card a", "Lower case", 320, 200, 8),
                                   MakeModeRecord(-1, "Card A", "Second name", 800, 600, 32),
                                   MakeModeRecord(0, "Card B", "Other", 1024, 768, 16),
                                   MakeModeRecord(1, "Card A", "Third", 640, 480, 16),
                               }));
  RendererEntry* renderer = Load("MIXED.REN");
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(config.renderers.size(), 1u);
  EXPECT_EQ(config.renderers[0].get(), renderer);
  EXPECT_EQ(renderer->fileName, "MIXED.REN");
  EXPECT_EQ(renderer->chosenDisplay, nullptr);
  ASSERT_EQ(renderer->displays.size(), 3u) << "letter case makes a different card";

  const DisplayEntry& a = *renderer->displays[0];
  EXPECT_EQ(a.cardDesc, "Card A");
  EXPECT_EQ(a.rendererName, "First name") << "the first record names the display";
  EXPECT_EQ(a.hardware, 1);
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"640 x 480 x 16", "800 x 600 x 32", "640 x 480 x 16"}))
      << "every record adds a resolution, repeated ones too, in record order";
  EXPECT_EQ(a.chosenResolution, nullptr);

  EXPECT_EQ(renderer->displays[1]->cardDesc, "card a");
  EXPECT_EQ(renderer->displays[1]->rendererName, "Lower case");
  EXPECT_EQ(renderer->displays[2]->cardDesc, "Card B");
  EXPECT_EQ(Labels(*renderer->displays[2]), std::vector<std::string>{"1024 x 768 x 16"});

  // The module's mode list is freed exactly once, and the module is unloaded once it has been
  // read.
  EXPECT_EQ(host::Modules().listsFreed, std::vector<std::string>{"MIXED.REN"}) << "the list is freed exactly once";
  EXPECT_EQ(host::Modules().unloaded, std::vector<std::string>{"MIXED.REN"});
}

TEST_F(RendererScanTest, HardwareFlagIsSignExtended) {
  // A hardware value of -128 must come through as -128.
  host::PutModule("NEG.REN", WithModes({MakeModeRecord(-128, "c", "r", 1, 1, 1)}));
  RendererEntry* renderer = Load("NEG.REN");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->displays[0]->hardware, -128);
}

TEST_F(RendererScanTest, TitleComesFromStringFiveAndIsCutAt254) {
  host::PutModule("TITLED.REN", WithModes({MakeModeRecord(0, "c", "r", 1, 1, 1)}, "Soft renderer"));
  // A 300-character title is cut to 254 characters, and a module with no title gives an empty one.
  host::PutModule("LONG.REN", WithModes({MakeModeRecord(0, "c", "r", 1, 1, 1)}, std::string(300, 't')));
  host::PutModule("PLAIN.REN", WithModes({MakeModeRecord(0, "c", "r", 1, 1, 1)}));
  EXPECT_EQ(Load("TITLED.REN")->title, "Soft renderer");
  EXPECT_EQ(Load("LONG.REN")->title, std::string(254, 't'));
  EXPECT_EQ(Load("PLAIN.REN")->title, "");
}

TEST_F(RendererScanTest, TextFillingItsWholeFieldIsReadNoFurther) {
  // Both text fields are filled to their full size with no terminator. Reading each yields 99
  // characters, stopping inside the field.
  ModeRecord record = MakeModeRecord(0, "", "", 640, 480, 16);
  std::memset(record.cardDesc, 'C', sizeof record.cardDesc);
  std::memset(record.rendererName, 'R', sizeof record.rendererName);
  record.width = 0x41414141;  // would run on into the text if read past the field
  host::PutModule("FULL.REN", WithModes({record}));
  RendererEntry* renderer = Load("FULL.REN");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->displays[0]->cardDesc, std::string(99, 'C'));
  EXPECT_EQ(renderer->displays[0]->rendererName, std::string(99, 'R'));
}

// NOFREE and NOMODES each lack one export, NEITHER lacks both, and NULL hands out a null list.
// None is added, each is unloaded, and since no list was handed out, none is freed.
TEST_F(RendererScanTest, BrokenModulesAreSkippedAndUnloaded) {
  struct Case {
    const char* name;
    bool getModes, freeList, nullList;
  } cases[] = {
      {"NOFREE.REN", true, false, false},
      {"NOMODES.REN", false, true, false},
      {"NEITHER.REN", false, false, false},
      {"NULL.REN", true, true, true},
  };
  for (const Case& c : cases) {
    host::FakeModule module = WithModes({MakeModeRecord(0, "c", "r", 1, 1, 1)});
    module.exportsGetSupportedModes = c.getModes;
    module.exportsFreeModeList = c.freeList;
    module.listIsNull = c.nullList;
    host::PutModule(c.name, module);
    EXPECT_EQ(Load(c.name), nullptr) << c.name;
    ASSERT_FALSE(host::Modules().unloaded.empty()) << c.name;
    EXPECT_EQ(host::Modules().unloaded.back(), c.name) << c.name << " stayed loaded";
  }
  EXPECT_TRUE(config.renderers.empty());
  EXPECT_TRUE(host::Modules().listsFreed.empty()) << "no list was handed out, so none may be freed";
}

TEST_F(RendererScanTest, ModuleThatCannotLoadIsSkipped) {
  // A file that is not a module, and a file that does not exist, both give null without adding
  // anything.
  host::PutFile("TEXT.REN", "not a module");
  EXPECT_EQ(Load("TEXT.REN"), nullptr);
  EXPECT_EQ(Load("ABSENT.REN"), nullptr);
  EXPECT_TRUE(config.renderers.empty());
}

TEST_F(RendererScanTest, ErrorModeIsSetForTheLoadAndRestoredWhateverTheOutcome) {
  host::PutModule("GOOD.REN", WithModes({MakeModeRecord(0, "c", "r", 1, 1, 1)}));
  // The mode set before the loads must be back afterwards. Each load attempt, the failing one
  // included, is made under 0x8001.
  platform::SetProcessErrorMode(0x0002);
  Load("GOOD.REN");
  Load("ABSENT.REN");
  EXPECT_EQ(host::Modules().errorModesAtLoad, (std::vector<unsigned>{0x8001, 0x8001}));
  EXPECT_EQ(host::CurrentErrorMode(), 0x0002u);
}

// Only *.REN files are tried, in the host's search order A, B, C, D. E.DLL is never loaded. C is
// not a module and D hands out a null list, so only A and B count and the scan returns 2. No
// renderer is chosen by the scan.
TEST_F(RendererScanTest, ScanLoadsEveryMatchInSearchOrderAndCountsTheGoodOnes) {
  host::PutCurrentFolder("C:\\Games\\Tarvo");
  host::PutModule("B.REN", WithModes({MakeModeRecord(0, "b", "r", 1, 1, 1)}));
  host::PutFile("C.REN", "not a module");
  host::PutModule("A.REN", WithModes({MakeModeRecord(0, "a", "r", 1, 1, 1)}));
  host::FakeModule nullList = WithModes({MakeModeRecord(0, "d", "r", 1, 1, 1)});
  nullList.listIsNull = true;  // records there, but none handed out
  host::PutModule("D.REN", nullList);
  host::PutModule("E.DLL", WithModes({MakeModeRecord(0, "e", "r", 1, 1, 1)}));

  EXPECT_EQ(ScanRenderers(config, ""), 2);
  ASSERT_EQ(config.renderers.size(), 2u);
  EXPECT_EQ(config.renderers[0]->fileName, "A.REN");
  EXPECT_EQ(config.renderers[1]->fileName, "B.REN");
  // Each by the full path of the file listed; the entries keep the bare
  // names, which the game is given.
  EXPECT_EQ(host::Modules().loadAttempts,
            (std::vector<std::string>{"C:\\Games\\Tarvo\\A.REN", "C:\\Games\\Tarvo\\B.REN",
                                      "C:\\Games\\Tarvo\\C.REN", "C:\\Games\\Tarvo\\D.REN"}));
  EXPECT_EQ(config.chosenRenderer, nullptr);
}

TEST_F(RendererScanTest, ScanOfAnEmptyFolderAddsNothing) {
  // A folder that does not exist gives 0, and a null folder scans the current folder, which holds
  // no module here.
  EXPECT_EQ(ScanRenderers(config, "no-such-folder"), 0);
  EXPECT_EQ(ScanRenderers(config, nullptr), 0);  // the test's own folder holds no module
  EXPECT_TRUE(config.renderers.empty());
}

TEST_F(RendererScanTest, ModulesInAFolderAreLoadedFromThatFolder) {
  // With a relative folder, the load path stays relative ("plugins\\X.REN"), while the entry keeps
  // only the bare file name.
  host::PutModule("plugins\\X.REN", WithModes({MakeModeRecord(0, "x", "r", 1, 1, 1)}));
  EXPECT_EQ(ScanRenderers(config, "plugins"), 1);
  EXPECT_EQ(host::Modules().loadAttempts, std::vector<std::string>{"plugins\\X.REN"});
  ASSERT_EQ(config.renderers.size(), 1u);
  EXPECT_EQ(config.renderers[0]->fileName, "X.REN");
}

// A null or empty folder means the current folder. The backslash is not doubled after a root or a
// trailing backslash, and an unreadable current folder leaves the bare name.
TEST(ListedModulePath, TheFileIsNamedByItsFolderAndOneBackslash) {
  struct Case {
    const char* currentFolder;
    const char* directory;
    const char* path;
  } cases[] = {
      {"C:\\Games\\Tarvo", nullptr, "C:\\Games\\Tarvo\\ADAPTER.REN"},
      {"C:\\Games\\Tarvo", "", "C:\\Games\\Tarvo\\ADAPTER.REN"},
      {"C:\\", "", "C:\\ADAPTER.REN"},
      {"C:\\Games", "D:\\Mods\\", "D:\\Mods\\ADAPTER.REN"},
      {"", "", "ADAPTER.REN"},  // the current folder cannot be read
  };
  for (const Case& c : cases) {
    host::ResetPlatform();
    host::PutCurrentFolder(c.currentFolder);
    EXPECT_EQ(ListedModulePath(c.directory, "ADAPTER.REN"), c.path) << c.currentFolder << " " << (c.directory ? c.directory : "null");
  }
}

// A null or empty folder gives the bare pattern. Otherwise exactly one backslash joins the folder
// to *.REN, whether or not the folder already ends in one.
TEST(RendererPattern, JoinsTheFolderWithOneBackslash) {
  struct Case {
    const char* directory;
    const char* pattern;
  } cases[] = {
      {nullptr, "*.REN"}, {"", "*.REN"}, {"plugins", "plugins\\*.REN"}, {"plugins\\", "plugins\\*.REN"},
      {"C:\\", "C:\\*.REN"},
  };
  for (const Case& c : cases) EXPECT_EQ(RendererPattern(c.directory), c.pattern) << (c.directory ? c.directory : "null");
}

// ---- the scan through the mode helper ----

namespace {

// The current folder is fixed, so every helper request carries a full path under C:\\Games\\Tarvo.
class IsolatedScanTest : public RendererScanTest {
 protected:
  void SetUp() override {
    RendererScanTest::SetUp();
    host::PutCurrentFolder("C:\\Games\\Tarvo");
  }
  // Healthy offers one record (hardware 1, 640 x 480 x 16) for the given card. Misbehaving is the
  // same module with one misdeed set.
  static host::FakeModule Healthy(const char* card) { return WithModes({MakeModeRecord(1, card, "r", 640, 480, 16)}); }
  static host::FakeModule Misbehaving(host::ModuleMisdeed misdeed) {
    host::FakeModule module = Healthy("bad card");
    module.misdeed = misdeed;
    return module;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& renderer : config.renderers) names.push_back(renderer->fileName);
    return names;
  }
};

}  // namespace

// Each misdeed between two healthy modules: the misbehaving one is left
// out, the scan goes on in search order, and a helper that died or stayed
// silent is replaced for the next module.
TEST_F(IsolatedScanTest, AMisbehavingModuleIsSkippedAndTheNextIsAskedByANewHelper) {
  using host::ModuleMisdeed;
  struct Case {
    ModuleMisdeed misdeed;
    int helpersEnded;  // by the misdeed
  };
  const Case cases[] = {
      {ModuleMisdeed::crashesOnLoad, 1},   {ModuleMisdeed::crashesInGetSupportedModes, 1},
      {ModuleMisdeed::crashesInFreeModeList, 1}, {ModuleMisdeed::crashesOnUnload, 0},
      {ModuleMisdeed::endsProcess, 1},     {ModuleMisdeed::hangs, 1},
  };
  for (const Case& c : cases) {
    // SetUp is called again, and config rebuilt, so that each case starts from a reset host and an
    // empty configuration.
    SetUp();
    config = DisplayConfig{};
    host::PutModule("A.REN", Healthy("a"));
    host::PutModule("B.REN", Misbehaving(c.misdeed));
    host::PutModule("C.REN", Healthy("c"));
    int misdeed = static_cast<int>(c.misdeed);
    EXPECT_EQ(ScanRenderers(config, ""), 2) << "misdeed " << misdeed;
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A.REN", "C.REN"})) << "misdeed " << misdeed;
    EXPECT_EQ(host::Helpers().requests,
              (std::vector<std::string>{"C:\\Games\\Tarvo\\A.REN", "C:\\Games\\Tarvo\\B.REN", "C:\\Games\\Tarvo\\C.REN"}))
        << "misdeed " << misdeed;
    // Every misdeed except crashesOnUnload ends the helper. Because a new helper starts for each
    // one that ended, started is always one more than ended, and none is left open when the scan
    // finishes.
    EXPECT_EQ(host::Helpers().ended, c.helpersEnded) << "misdeed " << misdeed;
    EXPECT_EQ(host::Helpers().started, 1 + c.helpersEnded) << "misdeed " << misdeed << ": a helper per death";
    EXPECT_EQ(host::Helpers().open, 0) << "misdeed " << misdeed << ": a helper was left running";
  }
}

// BuildDisplayConfig scans the current folder, and each module's request is given 10000 with the
// wait cursor up. The cursor must be gone once the build returns, even after the hanging module.
TEST_F(IsolatedScanTest, EachModuleIsGivenTenSecondsUnderTheWaitCursor) {
  host::PutModule("A.REN", Healthy("a"));
  host::PutModule("B.REN", Misbehaving(host::ModuleMisdeed::hangs));
  BuildDisplayConfig(config, "", "autoexec.cfg");
  EXPECT_EQ(host::Helpers().timeouts, (std::vector<unsigned>{10000, 10000}));
  EXPECT_EQ(host::Helpers().waitCursorAtRequest, (std::vector<bool>{true, true}));
  EXPECT_FALSE(host::WaitCursorShown()) << "the wait cursor stayed after the scan";
}

// A list that never ends (its last record points back at itself) or runs
// past the bound is no offer; the module still gets it back once.
TEST_F(IsolatedScanTest, AListPastTheBoundIsSkippedAndHandedBackOnce) {
  // A is a list of 3 records whose last points back at itself. B holds exactly kMaxModeRecords
  // records and is accepted whole, while C holds one more and is refused. All three lists are
  // still handed back once each, and the helper is never ended.
  host::FakeModule cyclic = Healthy("cyclic");
  cyclic.cyclicRecords = 3;
  host::PutModule("A.REN", cyclic);
  host::FakeModule atBound = Healthy("bound");
  atBound.modes.assign(kMaxModeRecords, MakeModeRecord(1, "bound", "r", 640, 480, 16));
  host::PutModule("B.REN", atBound);
  host::FakeModule pastBound = atBound;
  pastBound.modes.push_back(MakeModeRecord(1, "bound", "r", 640, 480, 16));
  host::PutModule("C.REN", pastBound);

  EXPECT_EQ(ScanRenderers(config, ""), 1);
  ASSERT_EQ(Listed(), std::vector<std::string>{"B.REN"});
  ASSERT_EQ(config.renderers[0]->displays.size(), 1u);
  EXPECT_EQ(config.renderers[0]->displays[0]->resolutions.size(), kMaxModeRecords);
  EXPECT_EQ(host::Modules().listsFreed, (std::vector<std::string>{"A.REN", "B.REN", "C.REN"}));
  EXPECT_EQ(host::Helpers().ended, 0) << "a long list is answered, not a reason to end the helper";
}

// What a helper gone wrong sends is read as untrusted: a module whose
// answer cannot be read is left out, and the scan goes on.
TEST_F(IsolatedScanTest, AnAnswerThatCannotBeReadLeavesTheModuleOut) {
  // A's answer is replaced by bytes that cannot be read as a full answer. A is left out and B is
  // still listed.
  host::FakeModule garbled = Healthy("garbled");
  garbled.replaceAnswer = true;
  garbled.answerSent = {'T', 'R', 'V', 'M', 0, 1, 0, 0, 0, 1};  // one record announced, cut short
  host::PutModule("A.REN", garbled);
  host::PutModule("B.REN", Healthy("b"));
  EXPECT_EQ(ScanRenderers(config, ""), 1);
  EXPECT_EQ(Listed(), std::vector<std::string>{"B.REN"});
}

TEST_F(IsolatedScanTest, WithoutAHelperNoModuleIsListed) {
  host::PutModule("A.REN", Healthy("a"));
  host::PutModule("B.REN", Healthy("b"));
  // When no helper can start, no module is listed, and none is loaded in the Launcher's own
  // process as a fallback.
  host::FailHelperStarts(true);
  EXPECT_EQ(ScanRenderers(config, ""), 0);
  EXPECT_TRUE(config.renderers.empty());
  EXPECT_TRUE(host::Modules().loadAttempts.empty()) << "a module was loaded in the Launcher's own process";
}
