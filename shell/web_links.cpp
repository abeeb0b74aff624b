// shell/web_links.cpp: the main window's web links.
#include "shell/web_links.h"

#include <cstdio>

#include "platform/ui.h"
#include "platform/web_and_sound.h"
#include "resources/links.h"
#include "state/launcher_state.h"

namespace {

// Both edges count. A rectangle whose right is below its left holds no point, because no x
// satisfies -999 <= x <= -1000.
bool Inside(const LinkRect& rect, std::int32_t x, std::int32_t y) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

void OpenOrComplain(platform::WindowHandle window, const char* address, unsigned failureMessage) {
  // Failure shows string table entry failureMessage under kLauncherCaption; success shows nothing.
  if (!platform::OpenWebAddress(window, address))
    ShowMessage(window, failureMessage, kLauncherCaption, platform::kBoxOk | platform::kBoxIconExclamation);
}

}  // namespace

int LinkAtPoint(std::int32_t x, std::int32_t y) {
  const LauncherState& state = TheLauncher();
  // The maker's rectangle is tested first, so a point inside both gives kMakerLink.
  if (Inside(state.makerLinkRect, x, y)) return kMakerLink;
  if (Inside(state.gameLinkRect, x, y)) return kGameLink;
  return kNoLink;
}

LinkRect MissingLinkRect() { return LinkRect{-999, -999, -1000, -1000}; }

void LoadLinkCursors() {
  LauncherState& state = TheLauncher();
  // Each handle is loaded only while it is still null, so repeated calls keep the first handles.
  if (!state.cursorLink) state.cursorLink = platform::LoadCursorResource(state.instance, "WEBHAND");
  if (!state.cursorLinkPressed) state.cursorLinkPressed = platform::LoadCursorResource(state.instance, "WEBCLICK");
  if (!state.cursorArrow) state.cursorArrow = platform::LoadCursorResource(state.instance, nullptr);
}

platform::CursorHandle LinkCursor(int link, std::uint32_t keyFlags) {
  const LauncherState& state = TheLauncher();
  if (link == kNoLink) return state.cursorArrow;
  // Bit 1 of keyFlags picks the pressed hand: keyFlags 1 gives "WEBCLICK" and 0 gives "WEBHAND".
  return (keyFlags & kLeftButtonFlag) ? state.cursorLinkPressed : state.cursorLink;
}

void OpenWebLink(platform::WindowHandle window, int link) {
  if (link != kMakerLink && link != kGameLink) return;
  bool maker = link == kMakerLink;
  char address[250];
  // String 19 serves the maker and 20 the game. A result of zero or less falls back to the
  // built-in address, which snprintf cuts to 249 characters.
  if (platform::LoadResourceString(TheLauncher().instance, maker ? 19 : 20, address, sizeof address) <= 0)
    std::snprintf(address, sizeof address, "%s", maker ? TARVO_MAKER_HOME_PAGE : TARVO_GAME_HOME_PAGE);
  OpenOrComplain(window, address, maker ? 14 : 15);
}

// This link always opens the built-in maker address, without consulting the string table.
void OpenMoreGames(platform::WindowHandle window) { OpenOrComplain(window, TARVO_MAKER_HOME_PAGE, 13); }
