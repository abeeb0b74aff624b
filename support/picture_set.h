// support/picture_set.h: PictureSet, the pictures and palettes loaded for one
// window, owned together and released together, and the palette slots the
// window's drawing uses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics.h"
#include "platform/handles.h"
#include "support/dib_image.h"
#include "support/image_palette.h"

class PictureSet {
 public:
  PictureSet() = default;
  ~PictureSet() { Clear(); }
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  int Init(platform::ModuleHandle newInstance, platform::WindowHandle newWindow);
  // A new palette or picture, owned by the set; null when the load fails.
  // Loading a palette does not make it the current one.
  ImagePalette* LoadPalette(const char* name, std::uint32_t flags);
  // Named apart from <windows.h>'s LoadBitmap macro, which would rename it
  // in every file that includes that header.
  DibImage* LoadPicture(const char* name, std::uint32_t flags);
  // Frees everything the set owns; savedPalette keeps its value.
  void Clear();

  // For drawing: selects currentPalette into `context` (as a background
  // palette when asked), keeps the palette it replaced in savedPalette and
  // realises it. Without a current palette nothing is selected.
  void SelectCurrentPalette(platform::DeviceContext context, bool background);
  // Puts savedPalette back into `context` and forgets it.
  void RestoreSavedPalette(platform::DeviceContext context);

  platform::ModuleHandle instance = nullptr;
  platform::WindowHandle window = nullptr;
  platform::PaletteHandle savedPalette = nullptr;
  std::vector<std::unique_ptr<DibImage>> bitmaps;
  std::vector<std::unique_ptr<ImagePalette>> palettes;
  ImagePalette* currentPalette = nullptr;  // one of `palettes`, or none
};
