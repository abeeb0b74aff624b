// tools/picconv.cpp: picconv PICTURE [PALETTE] OUT.ppm. Loads a picture (and
// a palette) with the Launcher's own readers and writes what drawing it
// would show as a binary PPM, for checking artwork and for comparing the
// readers with other programs.
#include <cstdio>
#include <new>

#include "platform/files.h"
#include "support/picture_set.h"
#include "tools/picture_rgb.h"
#include "tools/ppm_output.h"

namespace {

int Fail(const char* reason, const char* name) {
  std::fprintf(stderr, "picconv: %s: %s\n", name, reason);
  return 1;
}

const char* LoadFailure(const char* name) {
  return platform::GetPathKind(name) == platform::PathKind::File ? "not a picture or palette these readers take"
                                                                 : "no such file";
}

int Convert(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: picconv PICTURE [PALETTE] OUT.ppm\n");
    return 2;
  }
  const char* pictureName = argv[1];
  const char* paletteName = argc == 4 ? argv[2] : nullptr;
  const char* outName = argv[argc - 1];

  PictureSet set;
  set.Init(nullptr, nullptr);
  if (paletteName) {
    set.currentPalette = set.LoadPalette(paletteName, kPaletteExactColors);
    if (set.currentPalette == nullptr) return Fail(LoadFailure(paletteName), paletteName);
  }
  DibImage* picture = set.LoadPicture(pictureName, 0);
  if (picture == nullptr) return Fail(LoadFailure(pictureName), pictureName);

  const PictureRgb rgb(*picture, set.currentPalette);
  if (!rgb.Drawable()) return Fail("pictures of this depth are not drawn", pictureName);
  if (!WritePpm(outName, picture->width, picture->height, [&](int y, unsigned char* out) { rgb.Row(y, out); }))
    return Fail("cannot be written", outName);
  return 0;
}

}  // namespace

// The readers fail a load they have no memory for; only the picture's RGB
// copy is left that can run out of it.
int main(int argc, char** argv) {
  try {
    return Convert(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "picconv: not enough memory\n");
    return 1;
  }
}
