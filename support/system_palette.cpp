// support/system_palette.cpp: what the display's palette means for an
// ImagePalette: whether there is one, and merging its static colours.
#include <algorithm>
#include <vector>

#include "support/image_palette.h"

int ImagePalette::IsPaletteDisplay() {
  platform::DeviceContext info = platform::CreateDisplayInfoContext();
  if (info == nullptr) return 0;
  // The masked capability bit itself is returned, so a palette display gives a nonzero value
  // rather than exactly 1.
  int answer = platform::GetDeviceCapability(info, platform::kRasterCaps) & platform::kRasterCapsPalette;
  platform::DeleteContext(info);
  return answer;
}

void ImagePalette::ResetSystemPalette() {
  platform::DeviceContext screen = platform::GetWindowContext(nullptr);
  LogPalette black;
  for (auto& entry : black.entries) entry = {0, 0, 0, platform::kPaletteNoCollapse};
  // A palette of black entries, each flagged kPaletteNoCollapse, is realised into the screen
  // context; the previous palette is put back and the temporary one deleted.
  platform::PaletteHandle temporary = platform::CreateLogicalPalette(&black);
  if (temporary != nullptr) {
    platform::PaletteHandle previous = platform::SelectPaletteInto(screen, temporary, false);
    platform::RealizeSelectedPalette(screen);
    platform::SelectPaletteInto(screen, previous, false);
    platform::DeleteGraphicsObject(temporary);
  }
  platform::ReleaseWindowContext(nullptr, screen);
}

// The display's palette may differ from the 256 entries here; every index
// is kept inside both, so an odd display size merges what fits.
void ImagePalette::MergeSystemColors(LogPalette& palette) {
  ResetSystemPalette();
  platform::DeviceContext display = platform::CreateDisplayContext();
  if (display == nullptr) return;
  // The size is clamped so that a negative or huge answer cannot size the vector below.
  int systemSize = std::clamp(platform::GetDeviceCapability(display, platform::kSizePalette), 0, 65536);
  // Half of the reserved colours sit at each end, at most half of min(systemSize, 256): 20
  // reserved on a 256-entry display gives 10 low and 10 high.
  int reserved = std::clamp(platform::GetDeviceCapability(display, platform::kNumReserved) / 2, 0,
                            std::min(systemSize, 256) / 2);
  std::vector<platform::PaletteColor> system(static_cast<std::size_t>(systemSize));
  int got = static_cast<int>(
      platform::GetSystemPaletteColors(display, 0, static_cast<unsigned>(systemSize), system.data()));
  for (int i = 0; i < reserved; ++i) {
    // Only entries the display actually returned are copied; `got` may be less than systemSize.
    if (i < got) palette.entries[i] = system[static_cast<std::size_t>(i)];
    // The high reserved colours come from the end of the display's palette, e.g. size 256 and
    // reserved 10 copy system[246..255] into entries 246..255.
    int high = systemSize - reserved + i;
    if (high < got) palette.entries[256 - reserved + i] = system[static_cast<std::size_t>(high)];
  }
  int reservedEnd = std::min(systemSize, 256) - reserved;
  // The entries between the two reserved ends are flagged as reserved, e.g. indices 10 to 245 for
  // a 256-entry display with 10 reserved at each end.
  for (int i = reserved; i < reservedEnd; ++i) palette.entries[i].flags = platform::kPaletteReserved;
  platform::DeleteContext(display);
}
