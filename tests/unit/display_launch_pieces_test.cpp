// tests/unit/display_launch_pieces_test.cpp: where the display choice goes
// in the game's command line, and when it is left out.
#include <gtest/gtest.h>

#include "display/display_config.h"
#include "platform/host/host_platform.h"
#include "shell/game_launch.h"
#include "state/launcher_state.h"

namespace {

// This is the start of every line, before any optional piece: the program, its window title, the
// resource files and the multiplayer switch.
const std::string kFixedStart =
    "CLIENT.EXE -windowtitle \"Tarvo Demo\" -rez  -rez TarvoDp.rez -rez TarvoDp2.rez -rez TarvoDl.rez"
    " +multiplayer 0";

// A tree whose chosen renderer, display and resolution give
// "++RenderDll R.REN ++CardDesc Card ++Renderer "Name" ++screenwidth 640 ...".
DisplayConfig* ChosenTree(const std::string& rendererName) {
  // The caller owns the returned tree and frees it with DestroyDisplayConfig.
  auto* config = new DisplayConfig;
  auto renderer = std::make_unique<RendererEntry>();
  renderer->fileName = "R.REN";
  auto display = std::make_unique<DisplayEntry>();
  display->cardDesc = "Card";
  display->rendererName = rendererName;
  // Setting the chosen display and resolution gives the line all six display pieces.
  display->chosenResolution = AddResolution(*display, 640, 480, 16);
  renderer->chosenDisplay = display.get();
  renderer->displays.push_back(std::move(display));
  config->renderers.push_back(std::move(renderer));
  config->chosenRenderer = config->renderers[0].get();
  return config;
}

}  // namespace

TEST(DisplayLaunchPieces, DisplayPiecesStandAfterTheSwitchesAndBeforeTheDetail) {
  const std::string pieces =
      " ++RenderDll R.REN ++CardDesc Card ++Renderer \"Name\" ++screenwidth 640 ++screenheight 480"
      " ++screendepth 16";
  struct Case {
    const char* name;
    std::uint32_t displayChosen;
    bool tree;
    const char* rendererName;
    std::string displayPieces;
  } cases[] = {
      {"chosen", 1, true, "Name", pieces},
      {"cancelled", 0, true, "Name", ""},
      {"never opened", 1, false, "Name", ""},
      {"empty arguments leave no blank", 1, true, "", ""},
  };
  // With no display chosen, no tree, or an empty renderer name, every display piece is left out,
  // not just the empty one.
  for (const Case& c : cases) {
    host::ResetPlatform();
    ResetLauncherState();
    LauncherState& state = TheLauncher();
    state.disableSound = 1;  // an advanced piece, to show the order
    state.detailChosen = 1;
    state.detailLevel = 2;
    state.extraParams = "+extra";
    state.displayChosen = c.displayChosen;
    if (c.tree) state.display = ChosenTree(c.rendererName);
    std::string line = ComposeGameCommandLine("-args", false);
    // The tree is freed and reset to null, so the next case starts with no tree.
    DestroyDisplayConfig(state.display);
    state.display = nullptr;
    // The order is: fixed start, advanced switches, display pieces, detail pieces, passed
    // arguments, then the extra parameters.
    EXPECT_EQ(line, kFixedStart + "  +DisableSound 1" + c.displayPieces + " ++globaldetail 2 ++Sound16Bit 1 -args +extra")
        << c.name;
  }
}
