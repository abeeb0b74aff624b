// options/info_text.cpp: WithCarriageReturns and SelectInfoEntry.
#include "options/info_text.h"

#include "platform/ui.h"

std::string WithCarriageReturns(std::string_view text, std::size_t capacity) {
  std::string shown;
  if (capacity == 0) return shown;
  const std::size_t room = capacity - 1;  // the terminator's byte
  for (char c : text) {
    const std::size_t needed = c == '\n' ? 2 : 1;
    if (shown.size() + needed > room) break;
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

std::optional<std::string> SelectInfoEntry(const InfoDialogKind& kind, std::uint32_t position, unsigned stringId) {
  LauncherState& state = TheLauncher();
  // Recorded before the text is loaded: "&Close" keeps the entry the player
  // picked even when it has no text.
  state.*kind.selection = position;
  char text[kInfoLoadCapacity];
  if (platform::LoadResourceString(state.instance, stringId, text, kInfoLoadCapacity) <= 0) return std::nullopt;
  return WithCarriageReturns(text);
}
