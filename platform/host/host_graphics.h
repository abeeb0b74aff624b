// platform/host/host_graphics.h: hooks with which host tests and tools
// arrange the in-memory graphics and resources (the display's palette
// capabilities, failures, a module's resources) and read back what the
// logic did with them (sections, palettes, contexts, drawings).
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/resources.h"

namespace host {

// ---- the display ----
struct DisplayModel {
  bool paletteBased = false;
  int sizePalette = 0;   // entries of the hardware palette
  int numReserved = 0;   // static colours, split between both ends
  std::vector<platform::PaletteColor> systemPalette;  // sizePalette entries
  bool infoContextFails = false;
};
// The display a new host platform has: true colour, no palette.
DisplayModel TrueColorDisplay();
// A 256-colour palette display whose 20 static colours are the usual
// ones; the free entries in between hold `fill`.
DisplayModel StandardPaletteDisplay(platform::PaletteColor fill = {0x40, 0x50, 0x60, 0});
void SetDisplay(const DisplayModel& display);
// The display as it is now; realising a foreground palette on a palette
// display writes its entries into the free part of the system palette.
const DisplayModel& CurrentDisplay();

// ---- failures ----
void FailDibSections(bool fail);
void FailPaletteCreation(bool fail);

// ---- what the logic left behind ----
int LiveDibSections();
int LivePalettes();
int OpenContexts();  // window contexts not released, display contexts not deleted
unsigned DibSectionUsage(platform::BitmapHandle section);
std::vector<platform::PaletteColor> PaletteColors(platform::PaletteHandle palette);
// The palette every new context starts with; never deleted.
platform::PaletteHandle DefaultPalette();
platform::PaletteHandle SelectedPalette(platform::DeviceContext context);
bool SelectedAsBackground(platform::DeviceContext context);

struct DrawnPicture {
  platform::DeviceContext context = nullptr;
  platform::StretchedPicture picture;
  platform::PaletteHandle palette = nullptr;  // selected in the context at the time
};
const std::vector<DrawnPicture>& DrawnPictures();

struct PaletteSelection {
  platform::DeviceContext context = nullptr;
  platform::PaletteHandle palette = nullptr;
  bool background = false;
};
// Every SelectPaletteInto, in order.
const std::vector<PaletteSelection>& PaletteSelections();

// ---- resources ----
void PutResource(platform::ModuleHandle module, const std::string& name, platform::ResourceType type,
                 std::vector<unsigned char> bytes);

}  // namespace host
