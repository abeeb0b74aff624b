// shell/game_launch.cpp: LaunchGame and the pieces of the game's command line.
#include "shell/game_launch.h"

#include <cstring>

#include "display/display_selection.h"
#include "options/detail_level.h"
#include "options/switch_table.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "state/launcher_state.h"

void ChooseRezName() {
  char* rezName = TheLauncher().rezName;
  rezName[0] = '\0';
  if (platform::GetPathKind("tarvodem.rez") == platform::PathKind::File) {
    std::strcpy(rezName, "tarvodem.rez");
  } else if (platform::GetPathKind("tarvodem") == platform::PathKind::Directory) {
    std::strcpy(rezName, "tarvodem");
  }
}

std::string ComposeGameCommandLine(const char* launcherCommandLine, bool multiplayer) {
  LauncherState& state = TheLauncher();
  std::string line = "CLIENT.EXE";
  line += " -windowtitle \"Tarvo Demo\"";
  ChooseRezName();
  line += " -rez ";
  line += state.rezName;
  line += " -rez TarvoDp.rez -rez TarvoDp2.rez -rez TarvoDl.rez";
  line += multiplayer ? " +multiplayer 1" : " +multiplayer 0";
  std::string advanced = BuildAdvancedArgs();
  if (!advanced.empty()) line += " " + advanced;
  if (state.displayChosen != 0 && state.display != nullptr) {
    std::string display = DisplayArguments(*state.display);
    if (!display.empty()) line += " " + display;
  }
  line += DetailArguments();
  line += " ";
  line += launcherCommandLine ? launcherCommandLine : "";
  line += " " + state.extraParams;
  return line;
}

bool LaunchGame(const char* launcherCommandLine, bool multiplayer) {
  if (DetailLevelNeeded()) ChooseDetailLevel(nullptr);
  std::string line = ComposeGameCommandLine(launcherCommandLine, multiplayer);
  bool fits = line.size() < kCommandLineBuffer;
  if (fits && platform::IsShiftHeld() &&
      platform::ShowMessageBox(nullptr, line.c_str(), "Command Line String", platform::kBoxOkCancel) !=
          platform::kAnswerOk)
    return false;
  if (fits && platform::StartProcess(line)) return true;
  ShowMessage(nullptr, kMessageLaunchFailed, kLauncherCaption, platform::kBoxOk | platform::kBoxIconExclamation);
  return false;
}
