// platform/foreground.h: putting another process's window in front of the
// player. Implemented by platform/win32/foreground.cpp and
// platform/host/foreground.cpp.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

// Brings the window that process `processId` shows the player to the front:
// its top-level window is restored if minimised, and the dialog or message
// it has open on top is activated. False when the process shows no window.
bool BringProcessWindowForward(std::uint32_t processId);

// Looks among the other processes' visible, unowned dialog windows for one
// captioned with any of `captions` and brings that process's window forward
// as BringProcessWindowForward does. False when no other process shows one.
bool BringOtherProcessDialogForward(std::initializer_list<const char*> captions);

}  // namespace platform
