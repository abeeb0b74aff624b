// renderers/software_renderer.cpp: SOFTWARE.REN, the renderer module for the
// game's software rasteriser. It lists the low resolutions every machine
// can show, for a display without an accelerator.
#include "renderers/mode_list.h"

namespace {

struct Size {
  std::int32_t width;
  std::int32_t height;
};
constexpr Size kSizes[] = {{320, 200}, {320, 240}, {400, 300}, {512, 384}, {640, 400}, {640, 480}};

}  // namespace

extern "C" ModeRecord* GetSupportedModes() {
  ModeList list;
  for (const Size& size : kSizes) list.Add(0, "Software rasteriser", "Software", size.width, size.height, 16);
  list.Add(0, "Software rasteriser", "Software", 320, 200, 8);
  return list.Release();
}

extern "C" void FreeModeList(ModeRecord* head) { ModeList::Free(head); }
