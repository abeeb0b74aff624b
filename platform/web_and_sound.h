// platform/web_and_sound.h: the user's web browser and the system's sound
// service. Implemented by platform/win32/web_and_sound.cpp and
// platform/host/web_and_sound.cpp.
#pragma once

#include "platform/handles.h"

namespace platform {

// Opens a web address in the user's browser; false when the system reports
// that it could not.
bool OpenWebAddress(WindowHandle owner, const char* address);

// How a sound is played (the values of the system's sound flags): a WAVE
// resource of a module; started in the background, returning at once; and
// without the system's default sound in place of one that cannot be found.
constexpr unsigned kSoundResource = 0x00040004;
constexpr unsigned kSoundAsync = 0x0001;
constexpr unsigned kSoundNoDefault = 0x0002;

// Plays sound `name` of `module` once, as `flags` say; nothing is reported
// when it cannot be played.
void PlaySoundResource(ModuleHandle module, const char* name, unsigned flags);

}  // namespace platform
