// options/extra_params_dialog.h: the "Command-Line" group of the Advanced
// options dialog: edit box 1042 and check box 1043.
#pragma once

#include "platform/handles.h"

// When the dialog starts: sets check box 1043 from "Save Commands" and, when
// it is set, reloads extraParams from the store. Does nothing without a
// dialog or a settings store.
void LoadExtraParamsIntoDialog(platform::WindowHandle dialog);

// At OK, after extraParams was taken from the edit box: keeps the check
// box's choice and, when it is set, stores the text. Does nothing without a
// dialog or a settings store.
void SaveExtraParamsFromDialog(platform::WindowHandle dialog);
