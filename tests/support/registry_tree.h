// tests/support/registry_tree.h: removing a registry key with everything
// below it, for Windows tests that start from a clean key.
#pragma once

#include <windows.h>

// Deletes `name` below `parent` and all its sub-keys; nothing when missing.
// True when the key is gone. A key that cannot be opened or deleted (its
// access list refuses it) stays, and so do the keys above it.
inline bool DeleteRegistryTree(HKEY parent, const char* name) {
  HKEY key;
  LONG opened = RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &key);
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  if (opened != ERROR_SUCCESS) return false;
  char child[256];
  bool childrenGone = true;
  for (DWORD length = sizeof child;
       childrenGone && RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       length = sizeof child)
    childrenGone = DeleteRegistryTree(key, child);
  RegCloseKey(key);
  return childrenGone && RegDeleteKeyA(parent, name) == ERROR_SUCCESS;
}
