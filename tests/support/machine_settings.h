// tests/support/machine_settings.h: whether this account may change keys
// under HKLM\Software, as the Launcher's settings and the tests of them
// need. An administrator may; on Vista and later a plain user's 32-bit
// program without a requested execution level writes to the user's virtual
// store instead; a plain user of Windows XP, or of a system where an
// administrator turned virtualization off, may not.
#pragma once

#include <windows.h>

#include <string>

// Empty when the account may create, write and delete a key there;
// otherwise why not, for a test to skip with.
inline std::string MachineSettingsRefused() {
  constexpr const char* kProbe = "Software\\Tarvo Test Probe";
  HKEY key = nullptr;
  LONG status = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProbe, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  if (status == ERROR_SUCCESS) {
    RegCloseKey(key);
    status = RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProbe);
  }
  if (status == ERROR_SUCCESS) return {};
  return "this account may not change keys under HKEY_LOCAL_MACHINE\\Software (error " + std::to_string(status) +
         "), and the system does not keep them for it in a virtual store: run the kit from an administrator's "
         "account for this test";
}
