// support/picture_set.cpp: PictureSet.
#include "support/picture_set.h"

#include "support/resource_module.h"

int PictureSet::Init(platform::ModuleHandle newInstance, platform::WindowHandle newWindow) {
  instance = newInstance;
  window = newWindow;
  return 1;
}

ImagePalette* PictureSet::LoadPalette(const char* name, std::uint32_t flags) {
  resourceModule = instance;
  auto palette = std::make_unique<ImagePalette>();
  if (!palette->Load(name, flags)) return nullptr;  // freed and deleted on the way out
  palettes.push_back(std::move(palette));
  return palettes.back().get();
}

DibImage* PictureSet::LoadPicture(const char* name, std::uint32_t flags) {
  platform::DeviceContext context = platform::GetWindowContext(window);
  resourceModule = instance;
  auto picture = std::make_unique<DibImage>();
  int loaded = picture->Load(name, context, flags);
  // A drawing that was cut short may have left the window's own palette
  // out of its context; this is the next chance to put it back.
  RestoreSavedPalette(context);
  platform::ReleaseWindowContext(window, context);
  if (!loaded) return nullptr;
  bitmaps.push_back(std::move(picture));
  return bitmaps.back().get();
}

void PictureSet::Clear() {
  for (auto& picture : bitmaps) picture->Free();
  bitmaps.clear();
  for (auto& palette : palettes) palette->Free();
  palettes.clear();
  currentPalette = nullptr;
  instance = nullptr;
  window = nullptr;
}

void PictureSet::SelectCurrentPalette(platform::DeviceContext context, bool background) {
  if (currentPalette == nullptr || currentPalette->handle == nullptr) return;
  savedPalette = platform::SelectPaletteInto(context, currentPalette->handle, background);
  platform::RealizeSelectedPalette(context);
}

void PictureSet::RestoreSavedPalette(platform::DeviceContext context) {
  if (savedPalette == nullptr) return;
  platform::SelectPaletteInto(context, savedPalette, false);
  savedPalette = nullptr;
}
