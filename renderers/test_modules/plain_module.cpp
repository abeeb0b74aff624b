// renderers/test_modules/plain_module.cpp: PLAIN.REN, a software module
// without a title, with two displays and blanks in a card description.
#include "renderers/test_modules/test_module.h"

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  list.Add(0, "Plain card", "Plain", 1024, 768, 16);
  list.Add(0, "Plain card", "Plain", 320, 240, 16);
  list.Add(0, "Plain card", "Plain", 640, 480, 16);
  list.Add(0, "Spare card two", "Spare", 800, 600, 16);
  list.Add(0, "Spare card two", "Spare", 512, 384, 16);
  return HandOut(list);
}

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("PLAIN.REN", head); }
