// shell/main_window_events.h: what the main window does, apart from its
// controls, when a showing starts, when it is painted, when the Launcher is
// activated or deactivated and when the system palette changes. Portable,
// so that the host model can drive it; the window procedure only finds the
// picture's frame and calls in.
#pragma once

#include <cstdint>

#include "platform/handles.h"

// Where the picture is drawn, in the window's client coordinates.
struct PictureFrame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A showing starts: a fresh picture set with palette and bitmap "TARVO",
// and a welcome sound owed to it.
void StartMainWindowShowing(platform::WindowHandle window);

// Plays the welcome sound if this showing still owes it: WAVE "TARVO" of
// the Launcher, in the background, without the system's default sound in
// its place. The window calls it at its first idle moment, so each showing
// greets the player at most once.
void PlayOwedWelcomeSound();

// The showing ends: a welcome sound it still owes is dropped, not played
// on the way out.
void EndMainWindowShowing();

// Paints the picture, its palette in the background while another
// application is active. A null frame draws nothing.
void PaintMainWindowPicture(const PictureFrame* frame);

// The Launcher became the active application (non-zero) or stopped being
// it: remembered in appActive, and the picture is drawn again with its
// palette in the plane that goes with it.
void MainWindowAppActivated(std::uint32_t active, const PictureFrame* frame);

// Some window changed the system palette. When it was another one, the
// picture is drawn again so that its colours are mapped anew; a change the
// window made itself needs nothing (drawing again would only repeat it).
void MainWindowPaletteChanged(platform::WindowHandle changedBy, platform::WindowHandle window,
                              const PictureFrame* frame);
