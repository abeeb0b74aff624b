// platform/win32/resources.cpp: platform/resources.h over the module
// resource calls.
#include "platform/resources.h"

#include <windows.h>

namespace platform {

bool LoadResourceBytes(ModuleHandle module, const char* name, ResourceType type, ResourceBytes& bytes) {
  bytes = {};
  HMODULE owner = static_cast<HMODULE>(module);
  const char* typeName = type.name ? type.name : MAKEINTRESOURCEA(type.number);
  HRSRC found = FindResourceA(owner, name, typeName);
  if (!found) return false;
  HGLOBAL loaded = LoadResource(owner, found);
  if (!loaded) return false;
  const void* locked = LockResource(loaded);
  if (!locked) return false;
  // The size lets readers stay inside the resource whatever its header says.
  bytes.data = static_cast<const unsigned char*>(locked);
  bytes.size = SizeofResource(owner, found);
  return true;
}

}  // namespace platform
