// tests/unit/code_page_names_test.cpp: a game folder, and module files,
// named in letters the system code page cannot write, on the host model
// (code page 1252; a path that went through it names nothing). The logic
// carries paths whole, as UTF-8, and hands names to the screen, the game
// and the game's script lookup in the code page.
#include <string>
#include <vector>

#include "display/display_config.h"
#include "display/display_selection.h"
#include "display/renderer_scan.h"
#include "platform/code_page.h"
#include "platform/folders.h"
#include "platform/host/host_modules.h"
#include "shell/game_launch.h"
#include "shell/program_folder.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// "C:\Users\Дмитрий\Tarvo 東京": an account name in Cyrillic, a folder in CJK.
const std::string kGameFolder =
    "C:\\Users\\\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9\\Tarvo \xe6\x9d\xb1\xe4\xba\xac";

class CodePageNamesTest : public LauncherTest {
 protected:
  static host::FakeModule AModule(const std::string& title) {
    host::FakeModule module;
    module.modes = {host::MakeModeRecord(1, "Card", "Renderer", 640, 480, 16)};
    module.title = title;
    return module;
  }
};

TEST_F(CodePageNamesTest, StartedFromElsewhereTheFolderIsEnteredItsModulesListedAndTheGameStartedThere) {
  host::SetProgramFilePath(kGameFolder + "\\TARVODEM.EXE");
  host::PutCurrentFolder("C:\\Users\\\xd0\x94\xd0\xbc\xd0\xb8\xd1\x82\xd1\x80\xd0\xb8\xd0\xb9\\Desktop");
  host::PutModule("ADAPTER.REN", AModule("Adapter"));
  host::PutFile(kGameFolder + "\\CLIENT.EXE", "");

  EnterProgramFolder();
  ASSERT_EQ(platform::CurrentFolder(), kGameFolder) << "the folder is entered by its whole name";

  DisplayConfig config;
  EXPECT_EQ(ScanRenderers(config, ""), 1) << "the module beside the Launcher is loaded by its full path";
  EXPECT_EQ(host::Modules().loadAttempts, (std::vector<std::string>{kGameFolder + "\\ADAPTER.REN"}));

  // The start through the shell is the one that takes paths.
  TheLauncher().gameRuns = 1;
  TheLauncher().launcherRuns = 1;
  host::RequireElevation(platform::ConsentStart::started);
  EXPECT_TRUE(LaunchGame("", false));
  ASSERT_EQ(host::ConsentRequests().size(), 1u);
  EXPECT_EQ(host::ConsentRequests()[0].programPath, kGameFolder + "\\CLIENT.EXE");
  EXPECT_EQ(host::ConsentRequests()[0].folder, kGameFolder);
}

// What the player reads, what the game is told and what the game's script
// names: the file name in the code page, each letter it lacks as '?'.
TEST_F(CodePageNamesTest, AModuleNameLeavesInTheCodePage) {
  struct Case {
    const char* fileName;      // UTF-8, as the directory search gives it
    const char* inCodePage;    // code page 1252
  } cases[] = {
      {"ADAPTER.REN", "ADAPTER.REN"},
      {"GR\xc3\x84" "FIK.REN", "GR\xc4" "FIK.REN"},                             // GRÄFIK
      {"\xd0\xa0\xd0\xb5\xd0\xbd\xd0\xb4\xd0\xb5\xd1\x80.REN", "??????.REN"},  // Рендер
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inCodePage);
    DisplayConfig config;
    auto renderer = std::make_unique<RendererEntry>();
    renderer->fileName = c.fileName;
    renderer->title = "Title";
    auto display = std::make_unique<DisplayEntry>();
    display->cardDesc = "Card";
    display->rendererName = "Renderer";
    renderer->chosenDisplay = display.get();
    renderer->displays.push_back(std::move(display));
    config.renderers.push_back(std::move(renderer));
    config.chosenRenderer = config.renderers[0].get();

    EXPECT_EQ(RendererLabel(*config.renderers[0]), std::string("Title (") + c.inCodePage + ")");
    EXPECT_EQ(DisplayArguments(config).rfind(std::string("++RenderDll ") + c.inCodePage + " ", 0), 0u)
        << DisplayArguments(config);
    EXPECT_EQ(FindRenderer(config, c.inCodePage), config.renderers[0].get()) << "as the game's script names it";
  }
}

}  // namespace
