// options/extra_params.cpp: loading the saved extra parameters.
#include "options/extra_params.h"

#include <cstdint>

#include "state/launcher_state.h"
#include "support/settings_store.h"

std::string ReadStoredExtraParams() {
  SettingsStore* settings = TheLauncher().settings;
  char buffer[256];
  buffer[0] = '\0';
  std::uint32_t size = kExtraParamsLoadCapacity;
  if (settings) settings->GetString("Commands", buffer, &size, nullptr);
  return buffer;
}

void LoadExtraParams() {
  LauncherState& state = TheLauncher();
  if (state.settings == nullptr) return;
  state.alwaysExtraParams = state.settings->GetInt("Save Commands", 0);
  if (state.alwaysExtraParams) state.extraParams = ReadStoredExtraParams();
}
