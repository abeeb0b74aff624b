// renderers/test_modules/titled_module.cpp: TITLED.REN, a module with a
// title whose records repeat card descriptions (also in another letter
// case) and resolutions. It notes the error mode it was loaded under.
#include "renderers/test_modules/test_module.h"

// Notes the error mode in force while the module is being loaded, as the
// environment variable TARVO_LOAD_ERROR_MODE, for the tests to compare.
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    UINT mode = SetErrorMode(0);
    SetErrorMode(mode);
    char text[16];
    wsprintfA(text, "0x%04X", mode);
    SetEnvironmentVariableA("TARVO_LOAD_ERROR_MODE", text);
  }
  return TRUE;
}

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  list.Add(1, "Card A", "First", 640, 480, 16);
  list.Add(0, "card a", "Lower", 320, 200, 16);
  list.Add(0, "Card A", "Second", 800, 600, 32);
  list.Add(1, "Card A", "First", 640, 480, 16);
  list.Add(1, "Card B", "Other", 1024, 768, 16);
  list.Add(1, "Card B", "Other", 800, 600, 16);
  return HandOut(list);
}

extern "C" void FreeModeList(ModeRecord* head) { TakeBack("TITLED.REN", head); }
