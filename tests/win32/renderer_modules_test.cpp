// tests/win32/renderer_modules_test.cpp: loading real renderer DLLs: the
// test-only modules built beside the tests and the two real modules of the
// demo game folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "display/display_config.h"
#include "display/module_query.h"
#include "display/renderer_scan.h"
#include "tests/support/kit_folder.h"
#include "tests/support/system_screens.h"

namespace {

// GetEnvironmentVariableA returns the length without the terminator when the value fits, and the
// size it would need when it does not, so an unset variable and one of 2048 characters or more
// both read as "".
std::string Environment(const char* name) {
  char value[2048] = "";
  DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

// Keeps each resolution's label in the order the display holds them, duplicates included, so tests
// can check both order and repeats.
std::vector<std::string> Labels(const DisplayEntry& display) {
  std::vector<std::string> labels;
  for (const auto& resolution : display.resolutions) labels.push_back(resolution->label);
  return labels;
}

// Runs each test in a module folder and puts the process back as it was.
class RendererModulesTest : public ::testing::Test {
 protected:
  // The previous folder is saved for TearDown, since EnterFolder changes it. Passing nullptr
  // deletes each variable, so a note set by a module loaded in an earlier test of this process
  // cannot show up in this one.
  void SetUp() override {
    GetCurrentDirectoryA(MAX_PATH, previousDirectory);
    SetEnvironmentVariableA("TARVO_FREED_LISTS", nullptr);
    SetEnvironmentVariableA("TARVO_LOAD_ERROR_MODE", nullptr);
  }
  void TearDown() override { SetCurrentDirectoryA(previousDirectory); }

  // Makes the kit subfolder current, so the bare file names given to Load and ScanRenderers are
  // found there.
  void EnterFolder(const char* sub) {
    std::string folder = KitPath(sub);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str())) << "no folder " << folder;
  }

  const RendererEntry* Renderer(const char* fileName) const { return FindRenderer(config, fileName); }
  // One module of the current folder, asked as the helper asks what the
  // scan lists, and added from that answer as the scan adds it.
  const RendererEntry* Load(const char* fileName) {
    // Gives nullptr when the answer is not added, which is what BrokenModulesAreEachSkipped
    // expects for every broken or absent module.
    return AddRendererFromAnswer(config, fileName, AskModuleForModes(ListedModulePath(nullptr, fileName)));
  }

  char previousDirectory[MAX_PATH] = "";
  // Collects every entry that Load or ScanRenderers adds during one test, and starts empty for
  // each test because the fixture is built anew.
  DisplayConfig config;
};

// Seven modules. Per ScanAddsTheGoodModulesAndSkipsTheOthers, only the first three are expected to
// be added; the other four must be skipped.
const char* const kTestModules[] = {"TITLED.REN", "PLAIN.REN", "FULLTEXT.REN", "NULLLIST.REN",
                                    "NOFREE.REN", "NOMODES.REN", "BROKEN.REN"};

}  // namespace

// The scan asks through the helper: the good modules are listed, none of
// them ever loaded into this process.
TEST_F(RendererModulesTest, ScanAddsTheGoodModulesAndSkipsTheOthers) {
  EnterFolder("test-renderers");
  // Returns how many renderers were added to config.
  int added = ScanRenderers(config, "");
  EXPECT_EQ(added, 3) << "only TITLED, PLAIN and FULLTEXT meet the contract";
  std::set<std::string> names;
  for (const auto& renderer : config.renderers) names.insert(renderer->fileName);
  EXPECT_EQ(names, (std::set<std::string>{"FULLTEXT.REN", "PLAIN.REN", "TITLED.REN"}));
  // The variable is only set by a module that freed its list in this process, so an empty value
  // shows every module was asked elsewhere.
  EXPECT_EQ(Environment("TARVO_FREED_LISTS"), "") << "a module was asked in the Launcher's own process";
}

// What the helper does with each module: quiet error mode while loading,
// each good module's list back exactly once, nothing left loaded.
TEST_F(RendererModulesTest, AskingTheModulesLeavesNothingBehind) {
  EnterFolder("test-renderers");
  // SetErrorMode returns the previous mode. Setting a known mode first lets the second call, after
  // the loads, return whatever mode the loads left behind.
  UINT before = SetErrorMode(SEM_NOGPFAULTERRORBOX);
  for (const char* module : kTestModules) Load(module);
  UINT after = SetErrorMode(before);
  EXPECT_EQ(after, static_cast<UINT>(SEM_NOGPFAULTERRORBOX)) << "the error mode was not restored";
  // TITLED.REN records the error mode in force while it was loaded. It differs from the mode set
  // above, which shows the mode was changed for loading and then put back.
  EXPECT_EQ(Environment("TARVO_LOAD_ERROR_MODE"), "0x8001") << "error mode while TITLED.REN was loaded";

  // GetModuleHandleA gives nullptr only when the module is not mapped into this process.
  for (const char* module : kTestModules)
    EXPECT_EQ(GetModuleHandleA(module), nullptr) << module << " is still loaded after it was asked";

  // Each good module took its own list back exactly once; the broken ones
  // were never asked to.
  std::string freed = Environment("TARVO_FREED_LISTS");
  std::vector<std::string> notes;
  // The loop runs to start == size, so the text always yields at least one piece.
  // "PLAIN.REN;TITLED.REN" splits into two pieces, while "" or a trailing ';' adds an empty piece
  // that makes the comparison below fail.
  for (std::size_t start = 0; start <= freed.size();) {
    std::size_t end = freed.find(';', start);
    if (end == std::string::npos) end = freed.size();
    notes.push_back(freed.substr(start, end - start));
    start = end + 1;
  }
  // The notes follow load order, so sorting lets the comparison ignore order while still catching
  // a module noted twice.
  std::sort(notes.begin(), notes.end());
  EXPECT_EQ(notes, (std::vector<std::string>{"FULLTEXT.REN", "PLAIN.REN", "TITLED.REN"})) << "noted: " << freed;
}

TEST_F(RendererModulesTest, BrokenModulesAreEachSkipped) {
  EnterFolder("test-renderers");
  // ABSENT.REN is not in the folder; a missing file must be skipped like a broken one.
  for (const char* module : {"NULLLIST.REN", "NOFREE.REN", "NOMODES.REN", "BROKEN.REN", "ABSENT.REN"}) {
    EXPECT_EQ(Load(module), nullptr) << module;
    EXPECT_EQ(GetModuleHandleA(module), nullptr) << module << " stayed loaded";
  }
  EXPECT_TRUE(config.renderers.empty());
  EXPECT_EQ(Environment("TARVO_FREED_LISTS"), "") << "no list was handed out, so none may be freed";
}

TEST_F(RendererModulesTest, TitledModuleTreeGroupsByCardDescription) {
  EnterFolder("test-renderers");
  const RendererEntry* titled = Load("TITLED.REN");
  ASSERT_NE(titled, nullptr);
  EXPECT_EQ(titled->title, "Test renderer");
  EXPECT_EQ(RendererLabel(*titled), "Test renderer (TITLED.REN)");
  // "Card A" and "card a" give separate displays, so the grouping by card description is
  // case-sensitive.
  ASSERT_EQ(titled->displays.size(), 3u);
  const DisplayEntry& a = *titled->displays[0];
  EXPECT_EQ(DisplayLabel(a), "First (Card A)");
  EXPECT_EQ(a.hardware, 1);
  // The repeated 640 x 480 x 16 shows that duplicate modes are kept as the module lists them.
  EXPECT_EQ(Labels(a), (std::vector<std::string>{"640 x 480 x 16", "800 x 600 x 32", "640 x 480 x 16"}));
  EXPECT_EQ(DisplayLabel(*titled->displays[1]), "Lower (card a)");
  EXPECT_EQ(titled->displays[1]->hardware, 0);
  EXPECT_EQ(Labels(*titled->displays[2]), (std::vector<std::string>{"1024 x 768 x 16", "800 x 600 x 16"}));
}

TEST_F(RendererModulesTest, ModuleWithoutTitleIsListedByFileName) {
  EnterFolder("test-renderers");
  const RendererEntry* plain = Load("PLAIN.REN");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->title, "");
  // With an empty title the label is just the file name, with no parentheses.
  EXPECT_EQ(RendererLabel(*plain), "PLAIN.REN");
}

TEST_F(RendererModulesTest, TextsFillingTheirFieldsAreCutAt99) {
  EnterFolder("test-renderers");
  const RendererEntry* full = Load("FULLTEXT.REN");
  ASSERT_NE(full, nullptr);
  ASSERT_EQ(full->displays.size(), 1u);
  // The module fills these fields completely; exactly 99 characters of each are kept.
  EXPECT_EQ(full->displays[0]->cardDesc, std::string(99, 'C'));
  EXPECT_EQ(full->displays[0]->rendererName, std::string(99, 'R'));
  EXPECT_EQ(Labels(*full->displays[0]), std::vector<std::string>{"640 x 480 x 16"});
}

TEST_F(RendererModulesTest, SoftwareModuleOffersTheLowResolutions) {
  EnterFolder("game");
  const RendererEntry* software = Load("SOFTWARE.REN");
  ASSERT_NE(software, nullptr);
  EXPECT_EQ(RendererLabel(*software), "Software renderer (SOFTWARE.REN)");
  ASSERT_EQ(software->displays.size(), 1u);
  const DisplayEntry& display = *software->displays[0];
  EXPECT_EQ(DisplayLabel(display), "Software (Software rasteriser)");
  EXPECT_EQ(display.hardware, 0);
  // Order is kept as given, so the 8-bit mode stays last rather than being sorted.
  EXPECT_EQ(Labels(display), (std::vector<std::string>{"320 x 200 x 16", "320 x 240 x 16", "400 x 300 x 16",
                                                        "512 x 384 x 16", "640 x 400 x 16", "640 x 480 x 16",
                                                        "320 x 200 x 8"}));
  EXPECT_EQ(GetModuleHandleA("SOFTWARE.REN"), nullptr);
}

TEST_F(RendererModulesTest, AdapterModuleReportsEachScreenWithItsModes) {
  // What the monitor functions say: one set of modes per screen.
  std::multiset<std::set<std::string>> expected;
  std::set<std::string> currentModes;
  for (const SystemScreen& screen : SystemScreens()) {
    expected.insert(screen.modes);
    currentModes.insert(screen.currentMode);
  }
  ASSERT_FALSE(expected.empty()) << "the system reports no screen; is there an X display?";

  EnterFolder("game");
  const RendererEntry* renderer = Load("ADAPTER.REN");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(RendererLabel(*renderer), "Display adapter renderer (ADAPTER.REN)");
  std::multiset<std::set<std::string>> got;
  std::set<std::string> offered;
  for (const auto& display : renderer->displays) {
    EXPECT_NE(display->hardware, 0) << display->cardDesc;
    EXPECT_EQ(display->rendererName, "Accelerated");
    std::vector<std::string> labels = Labels(*display);
    std::set<std::string> modes(labels.begin(), labels.end());
    // Converting to a set drops repeats, so a size that differs from the label count means a mode
    // is listed twice.
    EXPECT_EQ(modes.size(), labels.size()) << display->cardDesc << " lists a mode twice";
    got.insert(modes);
    offered.insert(modes.begin(), modes.end());
  }
  EXPECT_EQ(got, expected) << "every screen should be one display with its own modes";
  // Each screen's current mode must be offered by at least one display; count is 0 or 1 on a set.
  for (const auto& current : currentModes) EXPECT_EQ(offered.count(current), 1u) << "current mode " << current;
  EXPECT_EQ(GetModuleHandleA("ADAPTER.REN"), nullptr);
}
