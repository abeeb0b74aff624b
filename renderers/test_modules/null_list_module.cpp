// renderers/test_modules/null_list_module.cpp: NULLLIST.REN, a module that
// offers no mode at all.
#include "renderers/test_modules/test_module.h"

extern "C" ModeRecord* GetSupportedModes() { return nullptr; }

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("NULLLIST.REN", head); }
