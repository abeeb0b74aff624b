// shell/game_launch.cpp: LaunchGame and the pieces of the game's command line.
#include "shell/game_launch.h"

#include <cstring>
#include <new>

#include "display/display_selection.h"
#include "options/detail_level.h"
#include "options/switch_table.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/keyboard.h"
#include "platform/library_search.h"
#include "platform/processes.h"
#include "platform/ui.h"
#include "shell/program_search.h"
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

// The first word of a command line (quoted or not) and the text after the
// blank that ends it, kept exactly.
std::pair<std::string, std::string> SplitCommandLine(const std::string& line) {
  if (!line.empty() && line[0] == '"') {
    std::size_t close = line.find('"', 1);
    if (close == std::string::npos) return {line.substr(1), {}};
    return {line.substr(1, close - 1), close + 1 < line.size() ? line.substr(close + 2) : std::string{}};
  }
  std::size_t end = line.find(' ');
  if (end == std::string::npos) return {line, {}};
  return {line.substr(0, end), line.substr(end + 1)};
}

namespace {

enum class GameStart { started, declined, failed };

// A game that must run as administrator (the player set it so, or a
// compatibility setting asks for it) cannot be created by this process;
// the shell starts it as Explorer would, and Windows asks the player.
GameStart StartGame(const std::string& line) {
  // Windows passes the Launcher's change to the library search on to the
  // programs it starts: the game gets the search it would have had from
  // Explorer.
  platform::LibrarySearchAsFoundAtStart searchAsAtStart;
  switch (platform::StartProcess(line)) {
    case platform::ProcessStart::started:
      return GameStart::started;
    case platform::ProcessStart::failed:
      return GameStart::failed;
    case platform::ProcessStart::elevationRequired:
      break;
  }
  auto [program, parameters] = SplitCommandLine(line);
  // The shell is handed the very file the plain start would have run, and
  // the folder the game would have inherited, which an elevated program
  // does not inherit.
  const std::string path = FindProgramAsProcessStartDoes(program);
  if (path.empty()) return GameStart::failed;
  // By now the main window has ended ("-GOGAME" never had one), and Windows
  // shows the prompt in front only over a visible window of the Launcher.
  platform::FrontWindow asking(TheLauncher().instance, kStartingWindow);
  // Windows may refuse this window the foreground (the player went on to
  // another program meanwhile); the prompt over it may then only flash on
  // the taskbar, so the window asks for the player's attention itself.
  if (!asking.TookForeground()) asking.AskForAttention();
  switch (platform::StartProcessWithConsent(path, parameters, platform::CurrentFolder(), asking.Handle())) {
    case platform::ConsentStart::started:
      return GameStart::started;
    case platform::ConsentStart::declined:
      return GameStart::declined;
    case platform::ConsentStart::failed:
      break;
  }
  return GameStart::failed;
}

}  // namespace

bool LaunchGame(const char* launcherCommandLine, bool multiplayer) {
  if (DetailLevelNeeded()) ChooseDetailLevel(nullptr);
  try {
    std::string line = ComposeGameCommandLine(launcherCommandLine, multiplayer);
    if (line.size() < kCommandLineBuffer) {
      if (platform::IsShiftHeld() &&
          platform::ShowMessageBox(nullptr, line.c_str(), "Command Line String", platform::kBoxOkCancel) !=
              platform::kAnswerOk)
        return false;
      GameStart start = StartGame(line);
      if (start == GameStart::started) return true;
      // A player who says no to the consent dialog has cancelled, as with
      // Cancel in the command-line box: the main window comes back.
      if (start == GameStart::declined) return false;
    }
  } catch (const std::bad_alloc&) {
    // A line that cannot be made or handed over is not started: message 6,
    // as for a line the system refuses.
  }
  ShowMessage(nullptr, kMessageLaunchFailed, kLauncherCaption, platform::kBoxOk | platform::kBoxIconExclamation);
  return false;
}
