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

// <windows.h> renames LoadBitmap to LoadBitmapA; the set's own LoadBitmap
// keeps its name here, and the forwarder below serves front-end files whose
// calls the macro renames.
#pragma push_macro("LoadBitmap")
#undef LoadBitmap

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
  DibImage* LoadBitmap(const char* name, std::uint32_t flags);
  DibImage* LoadBitmapA(const char* name, std::uint32_t flags) { return LoadBitmap(name, flags); }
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

#pragma pop_macro("LoadBitmap")
