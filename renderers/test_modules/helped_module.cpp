// renderers/test_modules/helped_module.cpp: HELPED.REN, a module that
// cannot load without its helper library TARVOHLP.DLL, found by the system's
// search for a module's imports (on PATH in the tests).
#include "renderers/test_modules/test_module.h"

extern "C" __declspec(dllimport) int HelperModeWidth();

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  list.Add(0, "Helped card", "Helped", HelperModeWidth(), 480, 16);
  return HandOut(list);
}

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("HELPED.REN", head); }
