// platform/win32/modules.cpp: platform/modules.h over KERNEL32 and USER32.
#include "platform/modules.h"

#include <windows.h>

#include <new>

#include "platform/win32/wide_text.h"

namespace platform {

unsigned SetProcessErrorMode(unsigned mode) { return SetErrorMode(mode); }

// The path comes as UTF-8 and is loaded through the wide call: a module in
// a folder named in letters the system code page cannot write is found
// only so.
ModuleHandle OpenModule(const char* path) {
  if (path == nullptr) return nullptr;
  try {
    return LoadLibraryW(WideFromUtf8(path).c_str());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ModuleExport FindModuleExport(ModuleHandle module, const char* name) {
  return reinterpret_cast<ModuleExport>(GetProcAddress(static_cast<HMODULE>(module), name));
}

// The title is shown in a list box, in the system code page.
int LoadModuleString(ModuleHandle module, unsigned id, char* buffer, int capacity) {
  return LoadStringA(static_cast<HINSTANCE>(module), id, buffer, capacity);
}

void CloseModule(ModuleHandle module) { FreeLibrary(static_cast<HMODULE>(module)); }

}  // namespace platform
