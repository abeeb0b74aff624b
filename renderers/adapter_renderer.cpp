// renderers/adapter_renderer.cpp: ADAPTER.REN, the renderer module for the
// machine's display adapters. It lists every screen attached to the desktop
// as a display of its own, with each distinct mode that screen offers.
#include <windows.h>

#include <new>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "renderers/mode_list.h"
#include "renderers/screen_descriptions.h"

namespace {

// The screens attached to the desktop; mirroring drivers only copy another
// screen's picture and are left out.
std::vector<ScreenName> AttachedScreens() {
  std::vector<ScreenName> screens;
  DISPLAY_DEVICEA adapter{};
  adapter.cb = sizeof adapter;
  for (DWORD index = 0; EnumDisplayDevicesA(nullptr, index, &adapter, 0); ++index) {
    if ((adapter.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) &&
        !(adapter.StateFlags & DISPLAY_DEVICE_MIRRORING_DRIVER))
      screens.push_back({adapter.DeviceString, adapter.DeviceName});
    adapter = DISPLAY_DEVICEA{};
    adapter.cb = sizeof adapter;
  }
  return screens;
}

void AddScreenModes(ModeList& list, const std::string& deviceName, const std::string& cardDesc) {
  // The system lists a mode once per refresh rate; the game picks the rate
  // itself, so each size and depth is reported once.
  std::set<std::tuple<DWORD, DWORD, DWORD>> seen;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD index = 0; EnumDisplaySettingsA(deviceName.c_str(), index, &mode); ++index) {
    if (!seen.insert({mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel}).second) continue;
    list.Add(1, cardDesc.c_str(), "Accelerated", static_cast<std::int32_t>(mode.dmPelsWidth),
             static_cast<std::int32_t>(mode.dmPelsHeight), static_cast<std::int32_t>(mode.dmBitsPerPel));
  }
}

}  // namespace

// Nothing may be thrown across the C boundary: a list that cannot be built
// whole for lack of memory is not handed out at all.
extern "C" ModeRecord* GetSupportedModes() {
  try {
    std::vector<ScreenName> screens = AttachedScreens();
    std::vector<std::string> descriptions = ScreenDescriptions(screens, sizeof ModeRecord{}.cardDesc - 1);
    ModeList list;
    for (std::size_t i = 0; i < screens.size(); ++i) AddScreenModes(list, screens[i].deviceName, descriptions[i]);
    return list.Release();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

extern "C" void FreeModeList(ModeRecord* head) { ModeList::Free(head); }
