// display/display_lists.h: the Display dialog's three list boxes (renderers,
// displays, resolutions), whose items carry the address of the tree entry
// they show, and how their selections and the tree's choices follow each
// other.
#pragma once

#include <windows.h>

#include "display/display_config.h"

// Control ids of the "DISPLAY" dialog.
constexpr int kRendererList = 1034;
constexpr int kDisplayList = 1032;
constexpr int kResolutionList = 1033;

// Fills the three lists from the tree, each on its remembered entry (or its
// fallback). 0 when a list is missing or a level has nothing selected.
int FillDisplayLists(DisplayConfig& config, HWND renderers, HWND displays, HWND resolutions);

// Carries the lists' selections into the tree's choices, refilling a list
// only when the level above it changed. 0 when it stops at an empty level.
int SyncDisplayLists(DisplayConfig& config, HWND renderers, HWND displays, HWND resolutions);
