// platform/foreground.h: putting another process's window in front of the
// player. Implemented by platform/win32/foreground.cpp and
// platform/host/foreground.cpp.
#pragma once

#include <cstdint>

namespace platform {

// Brings the window that process `processId` shows the player to the front:
// its top-level window is restored if minimised, and the dialog or message
// it has open on top is activated. False when the process shows no window.
bool BringProcessWindowForward(std::uint32_t processId);

// Brings exactly `window` to the front as BringProcessWindowForward does,
// when it is still a window process `processId` shows (window handles are
// reused once a window is gone, by any process). False when it is gone,
// belongs to another process or this one, or is not shown.
bool BringWindowForward(std::uint32_t window, std::uint32_t processId);

}  // namespace platform
