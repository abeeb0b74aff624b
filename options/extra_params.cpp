// options/extra_params.cpp: loading the saved extra parameters.
#include "options/extra_params.h"

#include <cstdint>
#include <string>

#include "state/launcher_state.h"
#include "support/settings_store.h"

namespace {

std::string ReadStoredCommands(SettingsStore& settings) {
  char buffer[kStoredCommandsBytes];
  std::uint32_t size = sizeof buffer;
  // Without a default, a missing or too long value leaves the empty text.
  settings.GetString("Commands", buffer, &size, nullptr);
  return buffer;
}

}  // namespace

ExtraParamsLoad LoadExtraParams() {
  LauncherState& state = TheLauncher();
  if (state.settings == nullptr) return ExtraParamsLoad::kNoSettingsStore;
  state.alwaysExtraParams = state.settings->GetInt("Save Commands", 0);
  if (state.alwaysExtraParams) state.extraParams = ReadStoredCommands(*state.settings);
  return ExtraParamsLoad::kRead;
}
