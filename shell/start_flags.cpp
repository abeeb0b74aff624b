// shell/start_flags.cpp: DeriveStartFlags.
#include "shell/start_flags.h"

#include <string>

#include "support/ascii_case.h"

StartFlags DeriveStartFlags(const char* commandLine) {
  // The whole text is searched, however long, so a flag is never missed.
  std::string upper = UpperCase(commandLine ? commandLine : "");
  auto contains = [&upper](const char* word) { return upper.find(word) != std::string::npos; };
  StartFlags flags;
  flags.startGame = contains("-GOGAME");
  flags.startMultiplayer = contains("-GOMULTI") || contains("NETHOST") || contains("CONNECT");
  return flags;
}
