// bench/pictures/sdl_picconv.cpp: sdl_picconv PICTURE OUT.ppm. The picture
// tool's job done with SDL2_image, for comparison: load the picture, expand
// it through its palette with SDL's own conversion, write a binary PPM.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sdl_picconv PICTURE OUT.ppm\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (loaded == nullptr) {
    std::fprintf(stderr, "sdl_picconv: %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  if (rgb == nullptr) {
    std::fprintf(stderr, "sdl_picconv: %s\n", SDL_GetError());
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  bool ok = out != nullptr && std::fprintf(out, "P6\n%d %d\n255\n", rgb->w, rgb->h) > 0;
  const auto* pixels = static_cast<const unsigned char*>(rgb->pixels);
  std::size_t rowBytes = static_cast<std::size_t>(rgb->w) * 3;
  for (int y = 0; ok && y < rgb->h; ++y) ok = std::fwrite(pixels + std::size_t(y) * std::size_t(rgb->pitch), 1, rowBytes, out) == rowBytes;
  if (out != nullptr && std::fclose(out) != 0) ok = false;
  SDL_FreeSurface(rgb);
  return ok ? 0 : 1;
}
