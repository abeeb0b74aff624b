// shell/web_links.h: the main window's two web-link labels: where they are,
// the pointer over them, and opening their pages.
#pragma once

#include <cstdint>

#include "platform/handles.h"
#include "state/launcher_state.h"

constexpr int kNoLink = 0;
constexpr int kMakerLink = 1;  // label 1011, the maker's home page
constexpr int kGameLink = 2;   // label 1013, the game's home page

// The key flag of the left mouse button in a mouse message.
constexpr std::uint32_t kLeftButtonFlag = 1;

// The link under a point of the main window's client area (edges
// included; the maker's link is tested first).
int LinkAtPoint(std::int32_t x, std::int32_t y);

// The area of a label that does not exist: its left edge is -999, as the
// window has always marked it, and it is empty, so that no point (not even
// the client area's corner) lies inside.
LinkRect MissingLinkRect();

// Loads the three pointers of the main window ("WEBHAND", "WEBCLICK" and the
// standard arrow) into LauncherState, each unless it is already loaded.
void LoadLinkCursors();

// The pointer for a point: a pressing hand over a link while the left
// button is down, a hand over a link otherwise, the arrow elsewhere.
platform::CursorHandle LinkCursor(int link, std::uint32_t keyFlags);

// Opens the page of link 1 or 2 (the address from the string table, or the
// built-in one) and reports a failure with message 14 or 15.
void OpenWebLink(platform::WindowHandle window, int link);

// "More Games...": the maker's built-in home page; message 13 on failure.
void OpenMoreGames(platform::WindowHandle window);
