// platform/host/graphics.cpp: platform/graphics.h in plain memory. Sections
// are zero-filled byte arrays, palettes keep their entries, contexts keep
// their selected palette, and the display is a model that tests set.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <map>

#include "platform/host/host_allocations.h"
#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"

namespace {

// Window contexts are freed only by ReleaseWindowContext, the other two kinds only by
// DeleteContext.
enum class ContextKind { Window, Information, Display };

struct Context {
  ContextKind kind = ContextKind::Window;
  platform::PaletteHandle palette = nullptr;
  bool background = false;
};

struct Section {
  std::vector<unsigned char> memory;
  unsigned usage = 0;
};

struct Palette {
  std::vector<platform::PaletteColor> colors;
};

// All host graphics state; the reset hook replaces it whole, dropping every context, section,
// palette and record and going back to a true-colour display.
struct Graphics {
  host::DisplayModel display = host::TrueColorDisplay();
  bool failSections = false;
  bool failPalettes = false;
  std::map<std::uintptr_t, Context> contexts;
  std::map<std::uintptr_t, Section> sections;
  std::map<std::uintptr_t, Palette> palettes;
  std::vector<host::DrawnPicture> drawn;
  std::vector<host::PaletteSelection> selections;
  // NewHandle adds 0x10 before returning, so the first handle is 0x110; handles only grow until a
  // reset, so none equals kDefaultPalette and a deleted handle is never found again.
  std::uintptr_t nextHandle = 0x100;
};

// Each new context starts with this handle selected, which has no entry in palettes, so realizing
// it changes nothing.
constexpr std::uintptr_t kDefaultPalette = 0x10;

Graphics& State() {
  static Graphics graphics;
  return graphics;
}

const host::ResetHook reset([] { State() = Graphics{}; });

void* NewHandle() { return reinterpret_cast<void*>(State().nextHandle += 0x10); }
std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

Context* FindContext(platform::DeviceContext context) {
  auto it = State().contexts.find(Key(context));
  return it == State().contexts.end() ? nullptr : &it->second;
}

platform::DeviceContext OpenContext(ContextKind kind) {
  host::SystemAllocations system;
  void* handle = NewHandle();
  // Every new context gets the default palette and is not a background selection.
  State().contexts[Key(handle)] = Context{kind, reinterpret_cast<platform::PaletteHandle>(kDefaultPalette), false};
  return handle;
}

// memcpy reads the header's fields whatever their alignment, in host byte order.
std::uint32_t Read32(const unsigned char* bytes) {
  std::uint32_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::uint16_t Read16(const unsigned char* bytes) {
  std::uint16_t value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

// The pixel bytes the system would give a section with this header; 0 for
// a header it refuses.
std::uint64_t SectionSize(const unsigned char* header, unsigned usage) {
  // BITMAPINFOHEADER offsets: size at 0, width 4, height 8, planes 12, bit count 14, compression
  // 16.
  std::int32_t width = static_cast<std::int32_t>(Read32(header + 4));
  std::int32_t height = static_cast<std::int32_t>(Read32(header + 8));
  std::uint16_t planes = Read16(header + 12);
  std::uint16_t bitCount = Read16(header + 14);
  bool depthKnown = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
                    bitCount == 32;
  // Only uncompressed headers of a known depth, positive width and nonzero height pass, with usage
  // 0 or 1.
  if (Read32(header) < 40 || width <= 0 || height == 0 || planes != 1 || !depthKnown ||
      Read32(header + 16) != 0 || usage > platform::kDibPalColors)
    return 0;
  // Rows are padded to four bytes: width 3 at 8 bits gives (24 + 31) / 32 * 4 = 4 bytes; height -5
  // (top-down) gives 5 rows, 20 bytes.
  std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(static_cast<long long>(height)));
  std::uint64_t size = rowBytes * rows;
  // Sizes above 1 GiB are refused like a bad header.
  return size > (std::uint64_t{1} << 30) ? 0 : size;
}

}  // namespace

namespace platform {

BitmapHandle CreateDibSection(DeviceContext, const void* bitmapInfo, unsigned usage, void** bits) {
  host::SystemAllocations system;
  *bits = nullptr;
  if (State().failSections || bitmapInfo == nullptr) return nullptr;
  std::uint64_t size = SectionSize(static_cast<const unsigned char*>(bitmapInfo), usage);
  if (size == 0) return nullptr;
  // Like the system, a section whose memory cannot be had is simply not made.
  std::vector<unsigned char> memory;
  try {
    // The vector zero-fills the memory; with SystemAllocations open, only a real malloc failure
    // reaches the catch.
    memory.assign(static_cast<std::size_t>(size), 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  void* handle = NewHandle();
  Section& section = State().sections[Key(handle)];
  section.memory = std::move(memory);
  section.usage = usage;
  *bits = section.memory.data();
  return handle;
}

PaletteHandle CreateLogicalPalette(const void* logPalette) {
  host::SystemAllocations system;
  if (State().failPalettes || logPalette == nullptr) return nullptr;
  const auto* bytes = static_cast<const unsigned char*>(logPalette);
  // A LOGPALETTE: version 0x300 at offset 0, entry count at 2, four-byte entries from 4, copied
  // with their flags.
  if (Read16(bytes) != 0x300) return nullptr;
  std::uint16_t count = Read16(bytes + 2);
  if (count == 0) return nullptr;
  Palette palette;
  palette.colors.resize(count);
  std::memcpy(palette.colors.data(), bytes + 4, count * sizeof(PaletteColor));
  void* handle = NewHandle();
  State().palettes[Key(handle)] = std::move(palette);
  return handle;
}

void DeleteGraphicsObject(void* object) {
  host::SystemAllocations system;
  // Handles are unique, so at most one of the two erases finds something; an unknown handle
  // changes nothing.
  State().sections.erase(Key(object));
  State().palettes.erase(Key(object));
}

DeviceContext GetWindowContext(WindowHandle) { return OpenContext(ContextKind::Window); }

void ReleaseWindowContext(WindowHandle, DeviceContext context) {
  host::SystemAllocations system;
  auto it = State().contexts.find(Key(context));
  // A context not opened by GetWindowContext is left open here and still counts in OpenContexts.
  if (it != State().contexts.end() && it->second.kind == ContextKind::Window) State().contexts.erase(it);
}

DeviceContext CreateDisplayInfoContext() {
  host::SystemAllocations system;
  // Only the information context can be made to fail; CreateDisplayContext always succeeds.
  if (State().display.infoContextFails) return nullptr;
  return OpenContext(ContextKind::Information);
}

DeviceContext CreateDisplayContext() { return OpenContext(ContextKind::Display); }

void DeleteContext(DeviceContext context) {
  host::SystemAllocations system;
  auto it = State().contexts.find(Key(context));
  if (it != State().contexts.end() && it->second.kind != ContextKind::Window) State().contexts.erase(it);
}

int GetDeviceCapability(DeviceContext context, int index) {
  // Any open context of any kind answers from the display model; an unknown context or index gives
  // 0.
  if (!FindContext(context)) return 0;
  const host::DisplayModel& display = State().display;
  switch (index) {
    // E.g. StandardPaletteDisplay answers 0x100, 256 and 20.
    case kRasterCaps: return display.paletteBased ? kRasterCapsPalette : 0;
    case kSizePalette: return display.sizePalette;
    case kNumReserved: return display.numReserved;
  }
  return 0;
}

unsigned GetSystemPaletteColors(DeviceContext context, unsigned start, unsigned count, PaletteColor* colors) {
  const auto& system = State().display.systemPalette;
  // A display that is not palette-based copies nothing; otherwise copying stops at the palette's
  // end: start 250, count 10 on 256 entries gives 6.
  if (!FindContext(context) || !State().display.paletteBased) return 0;
  unsigned copied = 0;
  for (unsigned i = start; i < system.size() && copied < count; ++i) colors[copied++] = system[i];
  return copied;
}

PaletteHandle SelectPaletteInto(DeviceContext context, PaletteHandle palette, bool background) {
  host::SystemAllocations system;
  // Recorded before the lookup, so a selection into an unknown context is still seen by tests; it
  // then returns null.
  State().selections.push_back({context, palette, background});
  Context* selected = FindContext(context);
  if (!selected) return nullptr;
  PaletteHandle previous = selected->palette;
  selected->palette = palette;
  selected->background = background;
  return previous;
}

unsigned RealizeSelectedPalette(DeviceContext context) {
  host::SystemAllocations system;
  Context* selected = FindContext(context);
  if (!selected) return 0;
  host::DisplayModel& display = State().display;
  auto it = State().palettes.find(Key(selected->palette));
  // Nothing is realized for a background selection, a display that is not palette-based, or a
  // palette not created here, the default one included.
  if (!display.paletteBased || selected->background || it == State().palettes.end()) return 0;
  // The free entries between the static colours take the palette's colours.
  // Tests may set any caps, so every index stays inside both palettes.
  const auto& colors = it->second.colors;
  // Half the reserved entries sit at each end. E.g. StandardPaletteDisplay with a 256-colour
  // palette: half 10, end min(246, 256, 256) = 246, so system entries 10 to 245 take the palette's
  // entries of the same index, 236 changed.
  long long half = std::max(display.numReserved / 2, 0);
  long long end = std::min<long long>({static_cast<long long>(display.sizePalette) - half,
                                       static_cast<long long>(display.systemPalette.size()),
                                       static_cast<long long>(colors.size())});
  unsigned changed = 0;
  // A span with end at or below half changes nothing and returns 0.
  for (long long i = half; i < end; ++i, ++changed) {
    display.systemPalette[static_cast<std::size_t>(i)] = colors[static_cast<std::size_t>(i)];
    display.systemPalette[static_cast<std::size_t>(i)].flags = 0;
  }
  return changed;
}

bool DrawStretchedPicture(DeviceContext context, const StretchedPicture& picture) {
  host::SystemAllocations system;
  Context* target = FindContext(context);
  if (!target || picture.bits == nullptr || picture.bitmapInfo == nullptr) return false;
  // The palette selected at draw time is recorded with the picture, so tests see which palette it
  // was drawn with.
  State().drawn.push_back({context, picture, target->palette});
  return true;
}

}  // namespace platform

namespace host {

DisplayModel TrueColorDisplay() { return DisplayModel{}; }

DisplayModel StandardPaletteDisplay(platform::PaletteColor fill) {
  // The first ten colours go to entries 0 to 9 and the last ten to 246 to 255; every entry between
  // holds `fill`.
  static const platform::PaletteColor kStatic[20] = {
      {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
      {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
      {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
      {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0}};
  DisplayModel display;
  display.paletteBased = true;
  display.sizePalette = 256;
  display.numReserved = 20;
  display.systemPalette.assign(256, fill);
  for (int i = 0; i < 10; ++i) {
    display.systemPalette[static_cast<std::size_t>(i)] = kStatic[i];
    display.systemPalette[static_cast<std::size_t>(246 + i)] = kStatic[10 + i];
  }
  return display;
}

void SetDisplay(const DisplayModel& display) { State().display = display; }
const DisplayModel& CurrentDisplay() { return State().display; }
void FailDibSections(bool fail) { State().failSections = fail; }
void FailPaletteCreation(bool fail) { State().failPalettes = fail; }
// Live counts let tests check that each section, palette and context made was deleted or released.
int LiveDibSections() { return static_cast<int>(State().sections.size()); }
int LivePalettes() { return static_cast<int>(State().palettes.size()); }
int OpenContexts() { return static_cast<int>(State().contexts.size()); }

unsigned DibSectionUsage(platform::BitmapHandle section) {
  auto it = State().sections.find(Key(section));
  // ~0u marks an unknown section; it can never be a kept usage, since only 0 and 1 are accepted.
  return it == State().sections.end() ? ~0u : it->second.usage;
}

std::vector<platform::PaletteColor> PaletteColors(platform::PaletteHandle palette) {
  auto it = State().palettes.find(Key(palette));
  return it == State().palettes.end() ? std::vector<platform::PaletteColor>{} : it->second.colors;
}

platform::PaletteHandle DefaultPalette() { return reinterpret_cast<platform::PaletteHandle>(kDefaultPalette); }

platform::PaletteHandle SelectedPalette(platform::DeviceContext context) {
  Context* found = FindContext(context);
  return found ? found->palette : nullptr;
}

bool SelectedAsBackground(platform::DeviceContext context) {
  Context* found = FindContext(context);
  return found && found->background;
}

const std::vector<DrawnPicture>& DrawnPictures() { return State().drawn; }
const std::vector<PaletteSelection>& PaletteSelections() { return State().selections; }

}  // namespace host
