// renderers/test_modules/free_only_module.cpp: NOMODES.REN, which exports
// FreeModeList but no list to free.
#include "renderers/test_modules/test_module.h"

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("NOMODES.REN", head); }
