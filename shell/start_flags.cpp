// shell/start_flags.cpp: DeriveStartFlags.
#include "shell/start_flags.h"

#include <cctype>
#include <string>

StartFlags DeriveStartFlags(const char* commandLine) {
  // The whole text is searched, however long, so a flag is never missed.
  std::string upper = commandLine ? commandLine : "";
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto contains = [&upper](const char* word) { return upper.find(word) != std::string::npos; };
  StartFlags flags;
  flags.startGame = contains("-GOGAME");
  flags.startMultiplayer = contains("-GOMULTI") || contains("NETHOST") || contains("CONNECT");
  return flags;
}
