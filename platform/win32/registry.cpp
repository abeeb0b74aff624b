// platform/win32/registry.cpp: platform/registry.h over the Windows registry.
#include "platform/registry.h"

#include <windows.h>

namespace {
HKEY ToHkey(platform::RegistryKey key) { return reinterpret_cast<HKEY>(key); }
}  // namespace

namespace platform {

// Creates the key or opens it if it exists; `*result` is written only on ERROR_SUCCESS, so on
// failure the caller's handle is left untouched and the Windows status code is returned as is.
long RegistryCreateKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result) {
  HKEY created = nullptr;
  DWORD disposition = 0;
  // RegCreateKeyExA takes the class as a writable char pointer, so an empty writable array passes
  // an empty class.
  char emptyClass[] = "";
  LONG status = RegCreateKeyExA(ToHkey(parent), name, 0, emptyClass, REG_OPTION_NON_VOLATILE, access, nullptr,
                                &created, &disposition);
  if (status == ERROR_SUCCESS) *result = reinterpret_cast<RegistryKey>(created);
  return status;
}

long RegistryOpenKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result) {
  HKEY opened = nullptr;
  LONG status = RegOpenKeyExA(ToHkey(parent), name, 0, access, &opened);
  if (status == ERROR_SUCCESS) *result = reinterpret_cast<RegistryKey>(opened);
  return status;
}

long RegistrySetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                      std::uint32_t size) {
  return RegSetValueExA(ToHkey(key), name, 0, type, static_cast<const BYTE*>(data), size);
}

long RegistryQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                        std::uint32_t* size) {
  DWORD storedType = 0;
  // `*size` goes in as the buffer's capacity in bytes and comes back as the stored value's size,
  // which is also the size needed when the call answers ERROR_MORE_DATA.
  DWORD storedSize = size ? *size : 0;
  LONG status = RegQueryValueExA(ToHkey(key), name, nullptr, &storedType, static_cast<BYTE*>(data),
                                 size ? &storedSize : nullptr);
  // Type and size are copied back whatever the status.
  if (type) *type = storedType;
  if (size) *size = storedSize;
  return status;
}

long RegistryCloseKey(RegistryKey key) { return RegCloseKey(ToHkey(key)); }

}  // namespace platform
