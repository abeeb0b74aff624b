// renderers/test_modules/test_module.h: what the test-only renderer modules
// share: handing out one list at a time and noting each list taken back.
#pragma once

#include <windows.h>

#include <string>

#include "renderers/mode_list.h"

// Each list a module takes back is noted in the loading process's
// environment variable TARVO_FREED_LISTS, as "NAME" when it is the list the
// module handed out and "NAME!" for any other pointer. The environment
// outlives the module, which the Launcher unloads right after.
inline void NoteFreedList(const char* moduleName, bool handedOut) {
  char previous[2048] = "";
  GetEnvironmentVariableA("TARVO_FREED_LISTS", previous, sizeof previous);
  std::string noted = previous;
  if (!noted.empty()) noted += ';';
  noted += moduleName;
  if (!handedOut) noted += '!';
  SetEnvironmentVariableA("TARVO_FREED_LISTS", noted.c_str());
}

inline ModeRecord*& ListHandedOut() {
  static ModeRecord* head = nullptr;
  return head;
}

inline ModeRecord* HandOut(ModeList& list) {
  ListHandedOut() = list.Release();
  return ListHandedOut();
}

inline void TakeBack(const char* moduleName, ModeRecord* head) {
  bool handedOut = head != nullptr && head == ListHandedOut();
  NoteFreedList(moduleName, handedOut);
  if (handedOut) ModeList::Free(head);
  ListHandedOut() = nullptr;
}
