// shell/backdrop.h: the main window's picture, drawn through its own
// palette, and its lifetime across showings of the window.
#pragma once

#include "platform/handles.h"

// Replaces the picture set of an earlier showing by a new one for `window`
// and loads the palette "TARVO" (made current first) and the bitmap "TARVO".
void LoadBackdrop(platform::WindowHandle window);

// Draws the whole picture stretched into the rectangle (client coordinates
// of the window the set belongs to), with its palette realised in the
// background or the foreground. Nothing without a picture.
void DrawBackdrop(int left, int top, int width, int height, bool background);

// Frees the picture set and forgets the references into it.
void ReleaseBackdrop();
