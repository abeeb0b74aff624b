// renderers/adapter_renderer.cpp: ADAPTER.REN, the renderer that draws
// through the machine's display adapters. It reports every adapter attached
// to the desktop with each distinct mode the adapter offers.
#include <windows.h>

#include <new>
#include <set>
#include <tuple>

#include "renderers/mode_list.h"

namespace {

void AddAdapterModes(ModeList& list, const DISPLAY_DEVICEA& adapter) try {
  // The system lists a mode once per refresh rate; the game picks the rate
  // itself, so each size and depth is reported once.
  std::set<std::tuple<DWORD, DWORD, DWORD>> seen;
  DEVMODEA mode{};
  mode.dmSize = sizeof mode;
  for (DWORD index = 0; EnumDisplaySettingsA(adapter.DeviceName, index, &mode); ++index) {
    if (!seen.insert({mode.dmPelsWidth, mode.dmPelsHeight, mode.dmBitsPerPel}).second) continue;
    list.Add(1, adapter.DeviceString, "Accelerated", static_cast<std::int32_t>(mode.dmPelsWidth),
             static_cast<std::int32_t>(mode.dmPelsHeight), static_cast<std::int32_t>(mode.dmBitsPerPel));
  }
} catch (const std::bad_alloc&) {
  list.MarkIncomplete();
}

}  // namespace

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  DISPLAY_DEVICEA adapter{};
  adapter.cb = sizeof adapter;
  for (DWORD index = 0; EnumDisplayDevicesA(nullptr, index, &adapter, 0); ++index) {
    if ((adapter.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) &&
        !(adapter.StateFlags & DISPLAY_DEVICE_MIRRORING_DRIVER))
      AddAdapterModes(list, adapter);
    adapter = DISPLAY_DEVICEA{};
    adapter.cb = sizeof adapter;
  }
  return list.Release();
}

extern "C" void FreeModeList(ModeRecord* head) { ModeList::Free(head); }
