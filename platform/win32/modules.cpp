// platform/win32/modules.cpp: platform/modules.h over KERNEL32 and USER32.
#include "platform/modules.h"

#include <windows.h>

namespace platform {

unsigned SetProcessErrorMode(unsigned mode) { return SetErrorMode(mode); }

ModuleHandle OpenModule(const char* path) { return LoadLibraryA(path); }

ModuleExport FindModuleExport(ModuleHandle module, const char* name) {
  return reinterpret_cast<ModuleExport>(GetProcAddress(static_cast<HMODULE>(module), name));
}

int LoadModuleString(ModuleHandle module, unsigned id, char* buffer, int capacity) {
  return LoadStringA(static_cast<HINSTANCE>(module), id, buffer, capacity);
}

void CloseModule(ModuleHandle module) { FreeLibrary(static_cast<HMODULE>(module)); }

}  // namespace platform
