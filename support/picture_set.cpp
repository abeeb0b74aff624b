// support/picture_set.cpp: PictureSet.
#include "support/picture_set.h"

#include <new>

#include "support/resource_module.h"

namespace {

// Hands `item` to `list`; false when the list cannot grow, and the item is
// then released with `item`.
template <class Item>
bool Keep(std::vector<std::unique_ptr<Item>>& list, std::unique_ptr<Item>& item) {
  try {
    list.push_back(std::move(item));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace

int PictureSet::Init(platform::ModuleHandle newInstance, platform::WindowHandle newWindow) {
  instance = newInstance;
  window = newWindow;
  return 1;
}

ImagePalette* PictureSet::LoadPalette(const char* name, std::uint32_t flags) {
  resourceModule = instance;
  std::unique_ptr<ImagePalette> palette(new (std::nothrow) ImagePalette);
  // Freed and deleted on the way out when it does not load or cannot be kept.
  if (!palette || !palette->Load(name, flags) || !Keep(palettes, palette)) return nullptr;
  return palettes.back().get();
}

DibImage* PictureSet::LoadPicture(const char* name, std::uint32_t flags) {
  platform::DeviceContext context = platform::GetWindowContext(window);
  resourceModule = instance;
  std::unique_ptr<DibImage> picture(new (std::nothrow) DibImage);
  int loaded = picture && picture->Load(name, context, flags);
  // A drawing that was cut short may have left the window's own palette
  // out of its context; this is the next chance to put it back.
  RestoreSavedPalette(context);
  platform::ReleaseWindowContext(window, context);
  if (!loaded || !Keep(bitmaps, picture)) return nullptr;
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
