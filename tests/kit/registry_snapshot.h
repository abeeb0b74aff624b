// tests/kit/registry_snapshot.h: a registry key with everything below it,
// written out as bytes and put back from them, for the test kit's helper
// that keeps a player's settings across a test run.
#pragma once

#include <windows.h>

#include <string>

// The key `path` below `root` as bytes: its values (name, type, data) and
// its sub-keys, each in the system's order; a single 0 byte when the key
// does not exist. Empty when the key exists but cannot be read.
std::string SnapshotKey(HKEY root, const std::string& path);

// Makes the key what `snapshot` describes: removes it with everything
// below it, then creates it again from the bytes (or leaves it removed).
// False when a part could not be removed or written.
bool RestoreKey(HKEY root, const std::string& path, const std::string& snapshot);
