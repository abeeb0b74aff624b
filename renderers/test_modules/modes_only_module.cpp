// renderers/test_modules/modes_only_module.cpp: NOFREE.REN, which lists
// modes but exports no way to free them.
#include "renderers/test_modules/test_module.h"

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  list.Add(0, "Unfreeable card", "Nofree", 640, 480, 16);
  return HandOut(list);
}
