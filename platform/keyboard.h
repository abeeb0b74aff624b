// platform/keyboard.h: the asynchronous key state.
#pragma once

namespace platform {

// True while a Shift key is held down.
bool IsShiftHeld();

}  // namespace platform
