// tests/unit/launcher_fixture.h: every host test of the Launcher starts from
// a fresh host platform and a fresh LauncherState.
#pragma once

#include <gtest/gtest.h>

#include "platform/host/host_platform.h"
#include "platform/registry.h"
#include "platform/ui.h"
#include "shell/launcher_release.h"
#include "state/launcher_state.h"

class LauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::ResetPlatform();
    ResetLauncherState();
  }
  void TearDown() override {
    ReleaseLauncherState();  // what a case left owned
    ResetLauncherState();
  }
};
