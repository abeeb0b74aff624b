// renderers/test_modules/misbehaving_module.cpp: the test modules that do
// what no module should, one misdeed each, chosen when the module is built:
//   CRASHLD.REN   crashes while it is loaded (its entry point)
//   CRASHGET.REN  crashes in GetSupportedModes
//   CRASHFRE.REN  hands out a good list, then crashes in FreeModeList
//   CRASHUNL.REN  crashes while it is unloaded (its entry point)
//   EXITS.REN     ends the process that asks it, with exit code 0
//   HANGS.REN     never returns from GetSupportedModes
//   HANGLOAD.REN  never returns from its entry point, holding the loader lock
//   CYCLE.REN     hands out a list whose last record points back at itself
// The two that hang first leave a file "NAME.entered" in the current
// folder, so that a test knows the module is being asked.
#include "renderers/test_modules/test_module.h"

namespace {

[[maybe_unused]] void Crash() { *static_cast<volatile int*>(nullptr) = 1; }

[[maybe_unused]] void NoteEnteredAndHang(const char* name) {
  std::string marker = std::string(name) + ".entered";
  HANDLE file = CreateFileA(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  for (;;) Sleep(INFINITE);
}

ModeRecord* GoodList() {
  ModeList list;
  list.Add(1, "Misbehaving card", "Misbehaving", 640, 480, 16);
  return HandOut(list);
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
  (void)reason;
  (void)reserved;
#if defined(CRASH_ON_LOAD)
  if (reason == DLL_PROCESS_ATTACH) Crash();
#elif defined(HANG_ON_LOAD)
  if (reason == DLL_PROCESS_ATTACH) NoteEnteredAndHang("HANGLOAD.REN");
#elif defined(CRASH_ON_UNLOAD)
  // Only when unloaded by FreeLibrary, not at the end of the process.
  if (reason == DLL_PROCESS_DETACH && reserved == nullptr) Crash();
#endif
  return TRUE;
}

extern "C" ModeRecord* GetSupportedModes() {
#if defined(CRASH_IN_GET)
  Crash();
#elif defined(EXITS)
  ExitProcess(0);
#elif defined(HANGS)
  NoteEnteredAndHang("HANGS.REN");
#elif defined(CYCLE)
  static ModeRecord records[3] = {};
  for (int i = 0; i < 3; ++i) {
    records[i].hardware = 1;
    std::strcpy(records[i].cardDesc, "Cycle card");
    std::strcpy(records[i].rendererName, "Cycle");
    records[i].width = 640;
    records[i].height = 480;
    records[i].depth = 16;
    records[i].next = &records[i < 2 ? i + 1 : 2];  // the last one is its own next
  }
  return records;
#endif
  return GoodList();
}

extern "C" void FreeModeList(ModeRecord* head) {
#if defined(CRASH_IN_FREE)
  (void)head;
  Crash();
#elif defined(CYCLE)
  (void)head;  // static records: nothing to free
#else
  TakeBack("MISBEHAVING", head);
#endif
}
