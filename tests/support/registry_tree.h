// tests/support/registry_tree.h: removing a registry key with everything
// below it, for Windows tests that start from a clean key.
#pragma once

#include <windows.h>

// Deletes `name` below `parent` and all its sub-keys; nothing when missing.
inline void DeleteRegistryTree(HKEY parent, const char* name) {
  HKEY key;
  if (RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  char child[256];
  for (DWORD length = sizeof child;
       RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       length = sizeof child)
    DeleteRegistryTree(key, child);
  RegCloseKey(key);
  RegDeleteKeyA(parent, name);
}
