// tests/unit/display_selection_test.cpp: default resolutions, the stored
// selection read from the game's script, and the display arguments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display_selection.h"
#include "platform/host/host_modules.h"
#include "platform/host/host_platform.h"

using host::MakeModeRecord;

namespace {

// Two modules: a software one with two cards and a hardware one.
//   SOFT.REN  "Soft card"  (hardware 0): 640x480x16, 320x240x16, 320x200x8
//             "Soft Card"  (hardware 0): 1024x768x16
//   HARD.REN  "Fast card"  (hardware 1): 800x600x16, 512x384x16, 640x480x16, 640x480x32
class DisplaySelectionTest : public ::testing::Test {
 protected:
  // SOFT.REN's two cards differ only in letter case and become two separate displays. The tests
  // reach them as displays[0] and displays[1].
  void SetUp() override {
    host::ResetPlatform();
    host::FakeModule soft;
    soft.modes = {MakeModeRecord(0, "Soft card", "Soft", 640, 480, 16),
                  MakeModeRecord(0, "Soft card", "Soft", 320, 240, 16),
                  MakeModeRecord(0, "Soft card", "Soft", 320, 200, 8),
                  MakeModeRecord(0, "Soft Card", "Soft two", 1024, 768, 16)};
    host::PutModule("SOFT.REN", soft);
    host::FakeModule hard;
    hard.modes = {MakeModeRecord(1, "Fast card", "Fast", 800, 600, 16),
                  MakeModeRecord(1, "Fast card", "Fast", 512, 384, 16),
                  MakeModeRecord(1, "Fast card", "Fast", 640, 480, 16),
                  MakeModeRecord(1, "Fast card", "Fast", 640, 480, 32)};
    host::PutModule("HARD.REN", hard);
  }

  // Builds the tree from the two modules with `script` as "autoexec.cfg"
  // (no script at all when it is null).
  void Build(const char* script) {
    if (script) host::PutFile("autoexec.cfg", script);
    // An empty directory string scans where the host put the modules; the build must return 1.
    EXPECT_EQ(BuildDisplayConfig(config, "", "autoexec.cfg"), 1);
    ASSERT_EQ(config.renderers.size(), 2u);
    // The build puts HARD.REN first and SOFT.REN second.
    hard = config.renderers[0].get();
    soft = config.renderers[1].get();
  }

  // The result reads "file / card / resolution", with "-" at the first level that has no choice.
  // For example, "SOFT.REN / -" means a renderer was chosen but no display.
  std::string Chosen() const {
    if (!config.chosenRenderer) return "-";
    std::string text = config.chosenRenderer->fileName;
    const DisplayEntry* display = config.chosenRenderer->chosenDisplay;
    if (!display) return text + " / -";
    text += " / " + display->cardDesc;
    return text + " / " + (display->chosenResolution ? display->chosenResolution->label : "-");
  }

  DisplayConfig config;
  RendererEntry* hard = nullptr;
  RendererEntry* soft = nullptr;
};

}  // namespace

// No script means no renderer is chosen, but each display still gets its default resolution. On
// the software card, 320 x 200 exists only at 8 bits, so the next preference, 320 x 240 x 16,
// wins.
TEST_F(DisplaySelectionTest, DefaultResolutionsFollowTheHardwareFlag) {
  Build(nullptr);
  EXPECT_EQ(config.chosenRenderer, nullptr) << "no script, no renderer chosen";
  EXPECT_EQ(hard->displays[0]->chosenResolution->label, "640 x 480 x 16") << "hardware prefers 640 x 480";
  EXPECT_EQ(soft->displays[0]->chosenResolution->label, "320 x 240 x 16")
      << "software prefers the lowest offered at 16 bits (320 x 200 is only 8 bits here)";
  EXPECT_EQ(soft->displays[1]->chosenResolution, nullptr) << "1024 x 768 is on neither list";
}

// Each list is offered whole (in reverse, with its sizes also at 8 bits and
// one size on no list); the best entry is taken away one at a time and the
// next one must be chosen, until nothing on the list is left.
TEST(DefaultResolutionOrder, EachListFallsBackToItsNextEntry) {
  struct Size {
    std::int32_t width, height;
  };
  // The -1 row checks that any non-zero hardware flag takes the hardware list.
  const struct {
    const char* name;
    int hardware;
    std::vector<Size> preferences;
  } lists[] = {
      {"software", 0, {{320, 200}, {320, 240}, {512, 384}, {640, 400}, {640, 480}}},
      {"hardware", 1, {{640, 480}, {512, 384}, {800, 600}}},
      {"hardware, any non-zero flag", -1, {{640, 480}, {512, 384}, {800, 600}}},
  };
  for (const auto& list : lists) {
    // removed runs up to the list's length inclusive, and the last round leaves no preferred size
    // at 16 bits.
    for (std::size_t removed = 0; removed <= list.preferences.size(); ++removed) {
      SCOPED_TRACE(std::string(list.name) + ", best " + std::to_string(removed) + " taken away");
      DisplayConfig config;
      config.renderers.push_back(std::make_unique<RendererEntry>());
      config.renderers[0]->displays.push_back(std::make_unique<DisplayEntry>());
      DisplayEntry& display = *config.renderers[0]->displays[0];
      display.hardware = list.hardware;
      // 1024 x 768 x 16 is offered but appears on no list, so a null choice proves it is never
      // taken as a default.
      AddResolution(display, 1024, 768, 16);
      // Sizes are added back to front, each at 8 bits. A size gets its 16-bit entry only when its
      // forward index is at least removed, since rend() - it is that index plus one. For example,
      // software with removed 2 has 320 x 200 and 320 x 240 only at 8 bits, so 512 x 384 x 16 is
      // expected.
      for (auto it = list.preferences.rbegin(); it != list.preferences.rend(); ++it) {
        AddResolution(display, it->width, it->height, 8);
        if (static_cast<std::size_t>(list.preferences.rend() - it) > removed)
          AddResolution(display, it->width, it->height, 16);
      }

      ApplyDefaultResolutions(config);
      // With every preferred 16-bit size taken away, neither the 8-bit entries nor 1024 x 768 are
      // chosen.
      if (removed == list.preferences.size()) {
        EXPECT_EQ(display.chosenResolution, nullptr);
        continue;
      }
      ASSERT_NE(display.chosenResolution, nullptr);
      const Size& next = list.preferences[removed];
      EXPECT_EQ(display.chosenResolution->label,
                std::to_string(next.width) + " x " + std::to_string(next.height) + " x 16");
    }
  }
}

// ChooseResolution returns 1 when the size is offered, and a chosen resolution is kept by the
// defaults.
TEST_F(DisplaySelectionTest, DefaultsDoNotReplaceAChosenResolution) {
  Build(nullptr);
  DisplayEntry& fast = *hard->displays[0];
  ASSERT_EQ(ChooseResolution(fast, 800, 600, 16), 1);
  ApplyDefaultResolutions(config);
  EXPECT_EQ(fast.chosenResolution->label, "800 x 600 x 16");
}

TEST_F(DisplaySelectionTest, StoredSelectionChoosesRendererDisplayAndResolution) {
  // Keys match in any letter case, but module names and card descriptions must match exactly. A
  // key must start its line, and a longer word starting with a key is still read as that key,
  // leaving the rest of the word in the value.
  struct Case {
    const char* name;
    const char* script;
    const char* chosen;
  } cases[] = {
      {"quoted form", "\"RenderDll\" \"HARD.REN\"\n\"CardDesc\" \"Fast card\"\n\"ScreenWidth\" \"800\"\n"
                      "\"ScreenHeight\" \"600\"\n\"ScreenDepth\" \"16\"\n",
       "HARD.REN / Fast card / 800 x 600 x 16"},
      {"bare form, keys in any case, CR LF", "renderdll SOFT.REN\r\nCARDDESC Soft Card\r\nscreenwidth 1024\r\n"
                                             "ScreenHeight 768\r\nSCREENDEPTH 16\r\n",
       "SOFT.REN / Soft Card / 1024 x 768 x 16"},
      {"no screen lines: 640 x 480 x 16", "\"RenderDll\" \"HARD.REN\"\n\"CardDesc\" \"Fast card\"\n",
       "HARD.REN / Fast card / 640 x 480 x 16"},
      {"depth only", "RenderDll HARD.REN\nCardDesc Fast card\nScreenDepth 32\n",
       "HARD.REN / Fast card / 640 x 480 x 32"},
      {"resolution not offered keeps the default", "RenderDll SOFT.REN\nCardDesc Soft card\nScreenWidth 999\n",
       "SOFT.REN / Soft card / 320 x 240 x 16"},
      {"screen value not a number", "RenderDll SOFT.REN\nCardDesc Soft card\nScreenWidth wide\n",
       "SOFT.REN / Soft card / 320 x 240 x 16"},
      {"no CardDesc: renderer only", "RenderDll SOFT.REN\nScreenWidth 320\n", "SOFT.REN / -"},
      {"card of another letter case", "RenderDll SOFT.REN\nCardDesc SOFT CARD\n", "SOFT.REN / -"},
      {"module name of another letter case", "RenderDll soft.ren\nCardDesc Soft card\n", "-"},
      {"no RenderDll: nothing chosen", "CardDesc Fast card\nScreenWidth 800\nScreenHeight 600\n", "-"},
      {"blank before the key", " RenderDll SOFT.REN\n", "-"},
      {"two quotes before the key", "\"\"RenderDll SOFT.REN\n", "-"},
      {"key with nothing after it is a newline", "RenderDll \"\" \n", "-"},
      {"longer word counts as the key", "RenderDllName HARD.REN\nCardDescription Fast card\n",
       "-"},  // "Name HARD.REN" names no module
      {"later value of a repeated key", "RenderDll SOFT.REN\nRenderDll HARD.REN\nCardDesc Fast card\n",
       "HARD.REN / Fast card / 640 x 480 x 16"},
      {"Renderer line is read but not used", "Renderer \"Nothing\"\nRenderDll HARD.REN\nCardDesc Fast card\n",
       "HARD.REN / Fast card / 640 x 480 x 16"},
      {"last line without newline", "RenderDll HARD.REN\nCardDesc Fast card", "HARD.REN / Fast card / 640 x 480 x 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again so each case starts from a fresh platform and its own script.
    SetUp();
    config = DisplayConfig{};
    Build(c.script);
    EXPECT_EQ(Chosen(), c.chosen);
  }
}

// The six keys include Renderer. Until all six have been seen a repeated key takes its later
// value, so ScreenHeight ends as 240; once ScreenDepth completes the set, the lines after it are
// not read.
TEST_F(DisplaySelectionTest, ReadingStopsOnceAllSixKeysWereSeen) {
  Build("RenderDll SOFT.REN\nRenderer x\nCardDesc Soft card\nScreenWidth 320\nScreenHeight 200\n"
        "ScreenHeight 240\n"  // still read: not all six seen yet
        "ScreenDepth 16\n"
        "RenderDll HARD.REN\nCardDesc Fast card\n");  // after all six: ignored
  EXPECT_EQ(Chosen(), "SOFT.REN / Soft card / 320 x 240 x 16");
}

TEST_F(DisplaySelectionTest, OverlongValueIsCutAtItsBuffer) {
  // A module name of exactly 127 characters, the most its buffer holds: a
  // longer value in the script is cut there and so still names it.
  const std::string longName = std::string(123, 'N') + ".REN";
  host::FakeModule module;
  module.modes = {MakeModeRecord(1, "Long card", "Long", 640, 480, 16)};
  host::PutModule(longName, module);
  // Cutting at 127 characters drops "EXTRA\"" and leaves exactly the module's name.
  std::string script = "RenderDll " + longName + "EXTRA\"\nCardDesc Long card\n";
  host::PutFile("autoexec.cfg", script);
  BuildDisplayConfig(config, "", "autoexec.cfg");
  ASSERT_NE(config.chosenRenderer, nullptr);
  EXPECT_EQ(config.chosenRenderer->fileName, longName);

  // An overlong number is cut to 63 characters: "600" and 60 sevens, which
  // saturates and matches nothing, so the default resolution stays.
  config = DisplayConfig{};
  std::string numbers = "RenderDll HARD.REN\nCardDesc Fast card\nScreenWidth 800\nScreenHeight 600" +
                        std::string(100, '7') + "\n";
  host::PutFile("autoexec.cfg", numbers);
  BuildDisplayConfig(config, "", "autoexec.cfg");
  // Width 800 with the saturated height matches no resolution, so the hardware default stays.
  EXPECT_EQ(Chosen(), "HARD.REN / Fast card / 640 x 480 x 16");
}

// A card description is as long as a module may make it (99 characters,
// the field's 100 bytes with the terminator) and is kept whole in the
// script: each length must still choose that display, not a cut one.
TEST_F(DisplaySelectionTest, LongCardDescriptionsInTheScriptChooseTheirDisplay) {
  // The lengths sit on each side of 16 and 64, and 99 is the longest a module can give.
  for (std::size_t length : {16u, 17u, 63u, 64u, 99u}) {
    SCOPED_TRACE(length);
    host::ResetPlatform();
    config = DisplayConfig{};
    std::string card(length, 'c');
    // Letters at every tenth position ('A' at 0, 'B' at 10, and so on) make the description vary
    // along its length.
    for (std::size_t i = 0; i < length; i += 10) card[i] = static_cast<char>('A' + i / 10);
    host::FakeModule module;
    // A display whose description is the long one cut short comes first,
    // so a cut value would choose it.
    module.modes = {MakeModeRecord(1, card.substr(0, length - 1).c_str(), "Cut", 640, 480, 16),
                    MakeModeRecord(1, card.c_str(), "Whole", 800, 600, 16)};
    host::PutModule("LONG.REN", module);
    host::PutFile("autoexec.cfg", "RenderDll LONG.REN\nCardDesc " + card + "\nScreenWidth 800\nScreenHeight 600\n");
    BuildDisplayConfig(config, "", "autoexec.cfg");
    ASSERT_NE(config.chosenRenderer, nullptr);
    ASSERT_NE(config.chosenRenderer->chosenDisplay, nullptr) << "the stored card was not found";
    EXPECT_EQ(config.chosenRenderer->chosenDisplay->cardDesc, card);
    // Both displays share the card prefix; rendererName tells the whole match from the cut one.
    EXPECT_EQ(config.chosenRenderer->chosenDisplay->rendererName, "Whole");
  }
}

// A missing script, a null path and a directory each return 0. An empty file returns 1 and chooses
// nothing.
TEST_F(DisplaySelectionTest, ReadStoredSelectionReportsAMissingScript) {
  Build(nullptr);
  EXPECT_EQ(ReadStoredSelection(config, "autoexec.cfg"), 0);
  EXPECT_EQ(ReadStoredSelection(config, nullptr), 0);
  host::PutDirectory("folder.cfg");
  EXPECT_EQ(ReadStoredSelection(config, "folder.cfg"), 0);
  host::PutFile("empty.cfg", "");
  EXPECT_EQ(ReadStoredSelection(config, "empty.cfg"), 1);
  EXPECT_EQ(config.chosenRenderer, nullptr);
}

// The modules SetUp put are not found under "elsewhere", yet the build still returns 1 with no
// renderers and records the directory.
TEST_F(DisplaySelectionTest, BuildScansOnlyItsDirectory) {
  EXPECT_EQ(BuildDisplayConfig(config, "elsewhere", "autoexec.cfg"), 1);
  EXPECT_EQ(config.directory, "elsewhere");
  EXPECT_TRUE(config.renderers.empty());
}

TEST(DisplayArguments, ComposesThePiecesOfTheChoice) {
  struct Case {
    const char* name;
    const char* fileName;
    const char* cardDesc;
    const char* rendererName;
    bool chooseDisplay, chooseResolution;
    const char* expected;
  } cases[] = {
      {"complete", "HARD.REN", "Fast card", "Fast", true, true,
       "++RenderDll HARD.REN ++CardDesc Fast card ++Renderer \"Fast\" ++screenwidth 800 ++screenheight 600 "
       "++screendepth 32"},
      {"no resolution ends with the quote", "HARD.REN", "Fast card", "Fast", true, false,
       "++RenderDll HARD.REN ++CardDesc Fast card ++Renderer \"Fast\""},
      {"empty card description", "HARD.REN", "", "Fast", true, false,
       "++RenderDll HARD.REN ++CardDesc  ++Renderer \"Fast\""},
      {"quote in the renderer name is kept", "HARD.REN", "c", "Say \"hi\"", true, false,
       "++RenderDll HARD.REN ++CardDesc c ++Renderer \"Say \"hi\"\""},
      {"empty renderer name", "HARD.REN", "Fast card", "", true, true, ""},
      {"no display chosen", "HARD.REN", "Fast card", "Fast", false, true, ""},
      {"empty file name", "", "Fast card", "Fast", true, true, ""},
  };
  // Each case builds one renderer with one display and one 800 x 600 x 32 resolution, choosing the
  // display and the resolution as its flags say. An empty file name, an empty renderer name or no
  // chosen display yields an empty string. Without a chosen resolution, the string ends at the
  // quoted renderer name.
  for (const Case& c : cases) {
    DisplayConfig config;
    auto renderer = std::make_unique<RendererEntry>();
    renderer->fileName = c.fileName;
    auto display = std::make_unique<DisplayEntry>();
    display->cardDesc = c.cardDesc;
    display->rendererName = c.rendererName;
    ResolutionEntry* resolution = AddResolution(*display, 800, 600, 32);
    if (c.chooseResolution) display->chosenResolution = resolution;
    if (c.chooseDisplay) renderer->chosenDisplay = display.get();
    renderer->displays.push_back(std::move(display));
    config.renderers.push_back(std::move(renderer));
    config.chosenRenderer = config.renderers[0].get();
    EXPECT_EQ(DisplayArguments(config), c.expected) << c.name;
  }
  // An empty config has no chosen renderer and yields an empty string.
  EXPECT_EQ(DisplayArguments(DisplayConfig{}), "") << "no renderer chosen";
}
