// display/display_opening.h: what the main window's "&Display..." button
// does: the one-time warning, the one build per run, and the dialog.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Message ids and the dialog's template name.
constexpr unsigned kMessageDisplayWarning = 18;
constexpr unsigned kMessageNoRenderers = 55;
constexpr const char* kDisplayTemplate = "DISPLAY";

// Returns the dialog's result (1 after OK, 0 after Cancel), or 0 when it
// was not shown: warning refused, or no renderer found.
std::intptr_t OpenDisplayDialog(platform::WindowHandle owner);
