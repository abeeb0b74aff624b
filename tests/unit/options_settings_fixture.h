// tests/unit/options_settings_fixture.h: a fresh host platform and Launcher
// record with the Launcher's settings store open, for the option dialogs'
// tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/host_platform.h"
#include "platform/registry.h"
#include "state/launcher_state.h"
#include "support/settings_store.h"

class OptionsSettingsTest : public ::testing::Test {
 protected:
  static constexpr const char* kKeyPath = "HKLM\\Software\\Corvath Productions\\Tarvo Demo\\1.0";

  void SetUp() override {
    host::ResetPlatform();
    ResetLauncherState();
    store = std::make_unique<SettingsStore>();
    ASSERT_TRUE(store->Open("Corvath Productions", "Tarvo Demo", "1.0", nullptr, platform::kRegistryLocalMachine,
                            nullptr));
    TheLauncher().settings = store.get();
  }
  void TearDown() override { TheLauncher().settings = nullptr; }

  // Runs the rest of the test as without a settings store.
  void DropSettings() { TheLauncher().settings = nullptr; }

  void PutNumber(const char* name, std::uint32_t value) { store->SetInt(name, value); }
  void PutText(const char* name, const std::string& text) { store->SetString(name, text.c_str()); }

  std::optional<std::uint32_t> StoredNumber(const char* name) const {
    auto value = host::GetRegistryValue(kKeyPath, name);
    if (!value || value->type != platform::kRegistryNumber || value->data.size() != 4) return std::nullopt;
    const auto& d = value->data;
    return d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
  }
  // The stored bytes of a text value, terminator included.
  std::optional<std::string> StoredTextBytes(const char* name) const {
    auto value = host::GetRegistryValue(kKeyPath, name);
    if (!value || value->type != platform::kRegistryText) return std::nullopt;
    return std::string(value->data.begin(), value->data.end());
  }
  bool Stored(const char* name) const { return host::GetRegistryValue(kKeyPath, name).has_value(); }

  std::unique_ptr<SettingsStore> store;
};
