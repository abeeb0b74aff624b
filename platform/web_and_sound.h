// platform/web_and_sound.h: the user's web browser and the system's sound
// service. Implemented by platform/win32/web_and_sound.cpp and
// platform/host/web_and_sound.cpp.
#pragma once

#include "platform/handles.h"

namespace platform {

// Opens a web address in the user's browser; false when the system reports
// that it could not.
bool OpenWebAddress(WindowHandle owner, const char* address);

// Starts playing WAVE resource `name` of `module` in the background, once,
// and returns at once; nothing is reported when it cannot be played.
void PlaySoundResource(ModuleHandle module, const char* name);

}  // namespace platform
