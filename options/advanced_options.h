// options/advanced_options.h: opening the Advanced options dialog "ADVANCED"
// behind its one-time warning, and the dialog's controls.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Controls of the "ADVANCED" dialog besides the fifteen switch boxes, whose
// ids live in the switch table.
constexpr int kExtraParamsEdit = 1042;
constexpr int kAlwaysExtraParamsBox = 1043;
constexpr int kCardInfoButton = 1066;
constexpr int kOptionHelpButton = 1069;

// The warning shown until the dialog has once been opened after accepting it.
constexpr unsigned kAdvancedWarningMessage = 54;
inline constexpr const char* kAdvancedWarningCaption = "Advanced Options";

// Shows the warning unless "AdvWarning" is set, then runs the dialog owned
// by `owner`. Returns 0 when the warning was declined, otherwise the
// dialog's result (1 after OK, 0 after Cancel, -1 when it could not be
// created). "AdvWarning" becomes 1 once the dialog was run.
std::intptr_t OpenAdvancedOptions(platform::WindowHandle owner);
