// shell/main_window_events.cpp: the main window's showing, painting and
// palette handling.
#include "shell/main_window_events.h"

#include "platform/web_and_sound.h"
#include "shell/backdrop.h"
#include "state/launcher_state.h"

namespace {

// Null frames are skipped here. The last argument is true while appActive is zero, meaning another
// application is active, so the backdrop's palette is then drawn in the background.
void DrawPicture(const PictureFrame* frame) {
  if (frame == nullptr) return;
  DrawBackdrop(frame->left, frame->top, frame->width, frame->height, TheLauncher().appActive == 0);
}

}  // namespace

void StartMainWindowShowing(platform::WindowHandle window) {
  LoadBackdrop(window);
  // The flag is set only after the backdrop is loaded, and it stays set until PlayOwedWelcomeSound
  // or EndMainWindowShowing clears it.
  TheLauncher().welcomeSoundOwed = 1;
}

void PlayOwedWelcomeSound() {
  LauncherState& state = TheLauncher();
  if (!state.welcomeSoundOwed) return;
  // The flag is cleared before playing, so later idle calls in the same showing find nothing owed.
  state.welcomeSoundOwed = 0;
  platform::PlaySoundResource(state.instance, "TARVO",
                              platform::kSoundResource | platform::kSoundAsync | platform::kSoundNoDefault);
}

void EndMainWindowShowing() { TheLauncher().welcomeSoundOwed = 0; }

void PaintMainWindowPicture(const PictureFrame* frame) { DrawPicture(frame); }

void MainWindowAppActivated(std::uint32_t active, const PictureFrame* frame) {
  // appActive is stored first because DrawPicture reads it to choose the palette plane.
  TheLauncher().appActive = active;
  DrawPicture(frame);
}

void MainWindowPaletteChanged(platform::WindowHandle changedBy, platform::WindowHandle window,
                              const PictureFrame* frame) {
  if (changedBy != window) DrawPicture(frame);
}
