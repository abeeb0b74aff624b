// shell/launcher_release.h: releasing what LauncherState owns at the end.
#pragma once

// Releases, in this order, the main window's picture set, the settings
// store and the display configuration, and clears the references into them.
void ReleaseLauncherState();
