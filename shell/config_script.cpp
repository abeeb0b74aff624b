// shell/config_script.cpp: ScanGameConfig.
#include "shell/config_script.h"

#include "state/launcher_state.h"
#include "support/script_lines.h"

namespace {
constexpr std::size_t kValueBuffer = 64;
}

void ScanGameConfig(const char* fileName) {
  ScriptReader reader;
  if (!reader.Open(fileName)) return;
  // Starts at "0", so a script without NumRuns sets gameRuns to 0.
  std::string numRuns = "0";
  std::string dx6Commands;  // recognised only, for the stop rule
  bool seenDx6 = false;
  bool seenNumRuns = false;
  std::string line;
  // Reading stops at the end of the script or once both keys have matched; lines after that, even
  // a repeated NumRuns, are never read.
  while (!(seenDx6 && seenNumRuns) && reader.NextLine(line)) {
    if (MatchScriptKey(line, "UseDx6Commands", dx6Commands, kValueBuffer)) {
      seenDx6 = true;
    } else if (MatchScriptKey(line, "NumRuns", numRuns, kValueBuffer)) {
      seenNumRuns = true;
    }
  }
  TheLauncher().gameRuns = static_cast<std::int32_t>(ScriptInteger(numRuns));
}
