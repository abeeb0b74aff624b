// platform/registry.h: the four registry operations the settings store needs.
// Implemented by platform/win32/registry.cpp (the real registry) and
// platform/host/registry.cpp (an in-memory tree that tests arrange).
#pragma once

#include <cstdint>

namespace platform {

using RegistryKey = std::uintptr_t;

// Predefined roots, with the values the system gives them.
constexpr RegistryKey kRegistryCurrentUser = 0x80000001u;
constexpr RegistryKey kRegistryLocalMachine = 0x80000002u;

// Value types as the registry stores them.
constexpr std::uint32_t kRegistryText = 1;    // REG_SZ
constexpr std::uint32_t kRegistryBinary = 3;  // REG_BINARY
constexpr std::uint32_t kRegistryNumber = 4;  // REG_DWORD

// Result codes, as the registry reports them.
constexpr long kRegistryOk = 0;
constexpr long kRegistryNotFound = 2;
constexpr long kRegistryAccessDenied = 5;
constexpr long kRegistryMoreData = 234;

// Access rights asked for a key, with the values the system gives them.
constexpr std::uint32_t kKeyQueryValue = 0x0001;    // KEY_QUERY_VALUE
constexpr std::uint32_t kKeySetValue = 0x0002;      // KEY_SET_VALUE
constexpr std::uint32_t kKeyCreateSubKey = 0x0004;  // KEY_CREATE_SUB_KEY
constexpr std::uint32_t kKeyRead = 0x20019;         // KEY_READ

// Creates the key `name` below `parent`, or opens it when it exists, with
// the rights `access`. Creating is checked against the parent key's access
// list (its right to create sub-keys), not the rights held in `parent`.
long RegistryCreateKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result);

// Opens the existing key `name` below `parent` with the rights `access`.
long RegistryOpenKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result);

// Replaces or creates one value of `key`.
long RegistrySetValue(RegistryKey key, const char* name, std::uint32_t type,
                      const void* data, std::uint32_t size);

// Reads one value: its type, and its bytes into `data` of capacity `*size`.
// On return `*size` is the stored size. A value larger than the capacity
// gives kRegistryMoreData.
long RegistryQueryValue(RegistryKey key, const char* name, std::uint32_t* type,
                        void* data, std::uint32_t* size);

long RegistryCloseKey(RegistryKey key);

}  // namespace platform
