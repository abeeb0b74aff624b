// shell/backdrop.cpp: the main window's picture set.
#include "shell/backdrop.h"

#include <new>

#include "platform/graphics.h"
#include "state/launcher_state.h"
#include "support/picture_drawing.h"
#include "support/picture_set.h"

void LoadBackdrop(platform::WindowHandle window) {
  LauncherState& state = TheLauncher();
  ReleaseBackdrop();
  // Without memory for the set the window shows no picture, as when the
  // picture cannot be loaded.
  state.backdrop = new (std::nothrow) PictureSet;
  if (state.backdrop == nullptr || !state.backdrop->Init(state.instance, window)) return;
  // Palette first, then the picture: the order the window has always used.
  // Making the palette current does not reach the load, which creates the
  // picture in the window's context without selecting it; the palette acts
  // when drawing selects it.
  state.backdropPalette = state.backdrop->LoadPalette("TARVO", 1);
  state.backdrop->currentPalette = state.backdropPalette;
  state.backdropBitmap = state.backdrop->LoadPicture("TARVO", 0);
}

void DrawBackdrop(int left, int top, int width, int height, bool background) {
  LauncherState& state = TheLauncher();
  PictureSet* set = state.backdrop;
  DibImage* picture = state.backdropBitmap;
  if (set == nullptr || picture == nullptr) return;
  platform::DeviceContext context = platform::GetWindowContext(set->window);
  if (context == nullptr) return;
  set->SelectCurrentPalette(context, background);
  DrawDibImage(context, *picture, left, top, width, height);
  set->RestoreSavedPalette(context);
  platform::ReleaseWindowContext(set->window, context);
}

void ReleaseBackdrop() {
  LauncherState& state = TheLauncher();
  if (state.backdrop) {
    state.backdrop->Clear();
    delete state.backdrop;
    state.backdrop = nullptr;
  }
  state.backdropPalette = nullptr;
  state.backdropBitmap = nullptr;
}
