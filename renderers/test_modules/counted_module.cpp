// renderers/test_modules/counted_module.cpp: BOUND.REN and PASTBND.REN, a
// module with as many mode records as RECORDS says (built once at the most
// a module may offer and once with one more): one display whose
// resolutions count up from 1 x 1 x 16.
#include "renderers/test_modules/test_module.h"

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  for (int i = 1; i <= RECORDS; ++i) list.Add(1, "Counted card", "Counted", i, i, 16);
  return HandOut(list);
}

extern "C" void FreeModeList(ModeRecord* head) { TakeBack(NAME, head); }
