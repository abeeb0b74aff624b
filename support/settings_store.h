// support/settings_store.h: the Launcher's persistent settings, a small
// typed key/value store on one registry key (text as REG_SZ, numbers as
// REG_DWORD). Reads fall back to defaults; writes report 1 or 0.
#pragma once

#include <cstdint>

#include "platform/registry.h"

class SettingsStore {
 public:
  SettingsStore() = default;
  ~SettingsStore() { Close(); }
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Creates or opens root \ base \ company \ product \ version (and the
  // sub-key below it when given), one key level at a time, each with only
  // the rights the store needs of it. base defaults to "Software". 1 when
  // every level is open.
  int Open(const char* company, const char* product, const char* version, const char* subKey,
           platform::RegistryKey root, const char* base);
  void Close();
  int SelectSubKey(const char* subKey);

  int SetString(const char* name, const char* text);
  int SetInt(const char* name, std::uint32_t value);

  // Reads a text value into buffer (capacity *size bytes). When the value
  // is missing, of another type or too long, copies the default (cut to
  // the capacity) and sets *size to its length; with no default, leaves an
  // empty text, sets *size to 0 and returns null.
  char* GetString(const char* name, char* buffer, std::uint32_t* size, const char* defaultText);
  std::uint32_t GetInt(const char* name, std::uint32_t defaultValue);

  int isOpen = 0;
  platform::RegistryKey rootKey = 0;
  platform::RegistryKey baseKey = 0;
  platform::RegistryKey companyKey = 0;
  platform::RegistryKey productKey = 0;
  platform::RegistryKey versionKey = 0;
  platform::RegistryKey currentKey = 0;
  char productName[256] = {};
  char subKeyName[256] = {};

 private:
  enum class KeyUse { passThrough, values };
  static int CreateOrOpenKey(platform::RegistryKey parent, const char* name, KeyUse use,
                             platform::RegistryKey* result);
  void CloseOpenedLevels();
  static char* GetStringDefault(char* buffer, std::uint32_t* size, const char* defaultText);
};
