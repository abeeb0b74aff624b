// tests/support/system_screens.h: what the system says about each monitor
// of the desktop, found through the monitor functions rather than the
// display-device walk a renderer module makes, so that a test comparing the
// two does not share the module's faults.
#pragma once

#include <windows.h>

#include <set>
#include <string>
#include <vector>

struct SystemScreen {
  std::string deviceName;          // "\\.\DISPLAY1"
  std::set<std::string> modes;     // "W x H x D", every mode the screen lists
  std::string currentMode;         // "W x H x D" of the screen as it is now
};

inline std::string ModeLabel(const DEVMODEA& mode) {
  return std::to_string(mode.dmPelsWidth) + " x " + std::to_string(mode.dmPelsHeight) + " x " +
         std::to_string(mode.dmBitsPerPel);
}

inline BOOL CALLBACK AddSystemScreen(HMONITOR monitor, HDC, LPRECT, LPARAM context) {
  MONITORINFOEXA info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  SystemScreen screen;
  screen.deviceName = info.szDevice;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD i = 0; EnumDisplaySettingsA(info.szDevice, i, &mode); ++i) screen.modes.insert(ModeLabel(mode));
  if (EnumDisplaySettingsA(info.szDevice, ENUM_CURRENT_SETTINGS, &mode)) screen.currentMode = ModeLabel(mode);
  reinterpret_cast<std::vector<SystemScreen>*>(context)->push_back(screen);
  return TRUE;
}

inline std::vector<SystemScreen> SystemScreens() {
  std::vector<SystemScreen> screens;
  EnumDisplayMonitors(nullptr, nullptr, AddSystemScreen, reinterpret_cast<LPARAM>(&screens));
  return screens;
}
