// display/renscan.cpp: RENSCAN.EXE, the mode helper. The Launcher starts it
// to ask the renderer modules for their modes away from its own process;
// it has no window and does nothing unless a Launcher hands it a channel.
#include "display/module_query.h"
#include "platform/module_host.h"

int main() { return platform::ServeModuleHost(&AskModuleForModes); }
