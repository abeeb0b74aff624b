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

namespace {

volatile LONG crashesWhileUnloading = 0;
volatile LONG unloading = 0;

bool IsCrash(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION:
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_STACK_OVERFLOW:
    case EXCEPTION_IN_PAGE_ERROR:
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_NONCONTINUABLE_EXCEPTION:
      return true;
    default:
      return false;
  }
}

// Sees every exception before any handler of the module or the loader
// does, and only notes it.
LONG CALLBACK NoteCrashWhileUnloading(EXCEPTION_POINTERS* exception) {
  if (unloading != 0 && IsCrash(exception->ExceptionRecord->ExceptionCode))
    InterlockedIncrement(&crashesWhileUnloading);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

// The loader calls the module's entry point while unloading it, and some
// loaders (Wine's among them) catch a crash there and carry on. Such a
// crash is noted through a first look at every exception, so that the
// module still counts as one that crashed.
bool CloseModule(ModuleHandle module) {
  PVOID watch = AddVectoredExceptionHandler(1, NoteCrashWhileUnloading);
  crashesWhileUnloading = 0;
  unloading = 1;
  FreeLibrary(static_cast<HMODULE>(module));
  unloading = 0;
  if (watch != nullptr) RemoveVectoredExceptionHandler(watch);
  return crashesWhileUnloading == 0;
}

}  // namespace platform
