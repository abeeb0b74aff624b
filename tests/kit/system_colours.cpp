// tests/kit/system_colours.cpp: SnapshotSystemColours and
// RestoreSystemColours over GetSysColor and SetSysColors.
#include "tests/kit/system_colours.h"

#include <windows.h>

#include <cstring>
#include <vector>

namespace {

// COLOR_SCROLLBAR (0) to COLOR_MENUBAR (30). GetSysColor answers black for
// an element a system lacks, the same at both ends, so it is never set.
constexpr int kElements = 31;

}  // namespace

std::string SnapshotSystemColours() {
  std::string bytes;
  for (int element = 0; element < kElements; ++element) {
    const COLORREF colour = GetSysColor(element);
    bytes.append(reinterpret_cast<const char*>(&colour), sizeof colour);
  }
  return bytes;
}

bool RestoreSystemColours(const std::string& snapshot, bool& changed) {
  changed = false;
  if (snapshot.size() != kElements * sizeof(COLORREF)) return false;
  std::vector<int> elements;
  std::vector<COLORREF> colours;
  for (int element = 0; element < kElements; ++element) {
    COLORREF kept;
    std::memcpy(&kept, snapshot.data() + element * sizeof kept, sizeof kept);
    if (GetSysColor(element) == kept) continue;
    elements.push_back(element);
    colours.push_back(kept);
  }
  if (elements.empty()) return true;
  changed = true;
  // One call: every window is told of the change and repainted once.
  return SetSysColors(static_cast<int>(elements.size()), elements.data(), colours.data()) != FALSE;
}
