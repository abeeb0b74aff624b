// support/settings_store.cpp: SettingsStore over platform/registry.h.
#include "support/settings_store.h"

#include <cstring>
#include <initializer_list>

namespace {

void CopyBounded(char* target, std::size_t capacity, const char* text) {
  std::size_t length = std::strlen(text);
  if (length >= capacity) length = capacity - 1;
  std::memcpy(target, text, length);
  target[length] = '\0';
}

}  // namespace

// Each key is asked for no more than the store does with it. The levels
// above the values key are only passed through (read, and a key created
// below them on the first run); where an account may not create keys
// there, reading is enough to pass through to a level that exists. The
// values key is read and written. An administrator can so let a plain
// account keep its settings by making only the values key writable.
int SettingsStore::CreateOrOpenKey(platform::RegistryKey parent, const char* name, KeyUse use,
                                   platform::RegistryKey* result) {
  if (use == KeyUse::values)
    return platform::RegistryCreateKey(parent, name, platform::kKeyQueryValue | platform::kKeySetValue, result) ==
           platform::kRegistryOk;
  long status = platform::RegistryCreateKey(parent, name, platform::kKeyRead | platform::kKeyCreateSubKey, result);
  if (status == platform::kRegistryAccessDenied)
    status = platform::RegistryOpenKey(parent, name, platform::kKeyRead, result);
  return status == platform::kRegistryOk;
}

int SettingsStore::Open(const char* company, const char* product, const char* version, const char* subKey,
                        platform::RegistryKey root, const char* base) {
  Close();
  CopyBounded(productName, sizeof productName, product ? product : "");
  CopyBounded(subKeyName, sizeof subKeyName, subKey ? subKey : "");
  rootKey = root;
  const char* baseName = base ? base : "Software";
  const KeyUse versionUse = subKey ? KeyUse::passThrough : KeyUse::values;
  if (!CreateOrOpenKey(rootKey, baseName, KeyUse::passThrough, &baseKey) ||
      !CreateOrOpenKey(baseKey, company, KeyUse::passThrough, &companyKey) ||
      !CreateOrOpenKey(companyKey, product, KeyUse::passThrough, &productKey) ||
      !CreateOrOpenKey(productKey, version, versionUse, &versionKey)) {
    CloseOpenedLevels();
    return 0;
  }
  isOpen = 1;
  if (SelectSubKey(subKey)) return 1;
  isOpen = 0;
  CloseOpenedLevels();
  return 0;
}

// A failed Open leaves no handle behind.
void SettingsStore::CloseOpenedLevels() {
  for (platform::RegistryKey* key : {&baseKey, &companyKey, &productKey, &versionKey}) {
    if (*key) platform::RegistryCloseKey(*key);
    *key = 0;
  }
  currentKey = 0;
}

int SettingsStore::SelectSubKey(const char* subKey) {
  if (!isOpen) return 0;
  if (subKey == nullptr) {
    currentKey = versionKey;
    return 1;
  }
  return CreateOrOpenKey(versionKey, subKey, KeyUse::values, &currentKey);
}

void SettingsStore::Close() {
  if (!isOpen) return;
  isOpen = 0;
  platform::RegistryCloseKey(baseKey);
  platform::RegistryCloseKey(companyKey);
  platform::RegistryCloseKey(productKey);
  if (versionKey != currentKey) platform::RegistryCloseKey(versionKey);
  platform::RegistryCloseKey(currentKey);
  baseKey = companyKey = productKey = versionKey = currentKey = 0;
}

int SettingsStore::SetString(const char* name, const char* text) {
  if (!isOpen || name == nullptr || text == nullptr) return 0;
  auto size = static_cast<std::uint32_t>(std::strlen(text) + 1);
  return platform::RegistrySetValue(currentKey, name, platform::kRegistryText, text, size) == platform::kRegistryOk;
}

int SettingsStore::SetInt(const char* name, std::uint32_t value) {
  if (!isOpen || name == nullptr) return 0;
  unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  return platform::RegistrySetValue(currentKey, name, platform::kRegistryNumber, bytes, 4) == platform::kRegistryOk;
}

char* SettingsStore::GetString(const char* name, char* buffer, std::uint32_t* size, const char* defaultText) {
  if (isOpen && name && buffer && size && *size > 0) {
    std::uint32_t type = 0;
    std::uint32_t stored = *size;
    if (platform::RegistryQueryValue(currentKey, name, &type, buffer, &stored) == platform::kRegistryOk &&
        type == platform::kRegistryText) {
      // A stored text need not carry its terminator; never hand back an
      // unterminated buffer.
      if (stored == 0 || buffer[stored - 1] != '\0') {
        if (stored >= *size) {
          buffer[0] = '\0';
          return GetStringDefault(buffer, size, defaultText);
        }
        buffer[stored] = '\0';
      }
      *size = stored;
      return buffer;
    }
  }
  return GetStringDefault(buffer, size, defaultText);
}

char* SettingsStore::GetStringDefault(char* buffer, std::uint32_t* size, const char* defaultText) {
  std::uint32_t capacity = size ? *size : 0;
  if (buffer && capacity > 0) buffer[0] = '\0';
  if (defaultText == nullptr || buffer == nullptr || capacity == 0) {
    if (size) *size = 0;
    return nullptr;
  }
  CopyBounded(buffer, capacity, defaultText);
  *size = static_cast<std::uint32_t>(std::strlen(buffer));
  return buffer;
}

std::uint32_t SettingsStore::GetInt(const char* name, std::uint32_t defaultValue) {
  if (!isOpen || name == nullptr) return defaultValue;
  unsigned char bytes[4] = {};
  std::uint32_t type = 0;
  std::uint32_t size = sizeof bytes;
  if (platform::RegistryQueryValue(currentKey, name, &type, bytes, &size) != platform::kRegistryOk ||
      type != platform::kRegistryNumber || size != 4)
    return defaultValue;
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}
