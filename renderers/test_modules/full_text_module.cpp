// renderers/test_modules/full_text_module.cpp: FULLTEXT.REN, whose texts
// fill their whole 100-byte fields without a terminator.
#include "renderers/test_modules/test_module.h"

extern "C" ModeRecord* GetSupportedModes() {
  ModeRecord* record = new ModeRecord{};
  std::memset(record->cardDesc, 'C', sizeof record->cardDesc);
  std::memset(record->rendererName, 'R', sizeof record->rendererName);
  record->width = 640;
  record->height = 480;
  record->depth = 16;
  ModeList list;
  list.Append(record);
  return HandOut(list);
}

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("FULLTEXT.REN", head); }
