// platform/modules.h: loading a plug-in module, reaching its exports and
// its string table, and unloading it again. Implemented by
// platform/win32/modules.cpp and platform/host/modules.cpp.
#pragma once

#include "platform/handles.h"

namespace platform {

// The error mode under which a module is loaded: the system shows no dialog
// of its own about a module file it cannot open (0x8000) nor about one that
// is no valid module, such as the "Bad Image" box a damaged or 64-bit file
// brings up on Windows (0x0001: those come as critical errors).
constexpr unsigned kQuietModuleLoad = 0x8000 | 0x0001;

// Sets the process error mode; returns the one it replaces.
unsigned SetProcessErrorMode(unsigned mode);

// Loads the module file at `path`: a full path loads exactly that file; a
// bare name is found by the system's library search. Null when it cannot
// be loaded.
ModuleHandle OpenModule(const char* path);

// An exported function, looked up by its exact name; null when absent.
// The caller casts it to the export's real type.
using ModuleExport = void (*)();
ModuleExport FindModuleExport(ModuleHandle module, const char* name);

// Loads string `id` of the module's own string table into `buffer` (at most
// `capacity` bytes with the terminator); returns the characters read, 0
// when the module has no such string.
int LoadModuleString(ModuleHandle module, unsigned id, char* buffer, int capacity);

// Unloads a module that OpenModule loaded. False when the module crashed
// while it was unloaded: the system's loader may catch that crash itself
// and go on as if nothing had happened.
bool CloseModule(ModuleHandle module);

}  // namespace platform
