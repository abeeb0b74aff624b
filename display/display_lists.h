// display/display_lists.h: how the Display dialog's three lists (renderers,
// displays, resolutions) and the display tree's choices follow each other.
// Each list item carries the address of the tree entry it shows.
#pragma once

#include "display/display_config.h"
#include "platform/handles.h"

// Control ids of the "DISPLAY" dialog.
constexpr int kRendererList = 1034;
constexpr int kDisplayList = 1032;
constexpr int kResolutionList = 1033;

// Fills the three lists from the tree, each on its remembered entry (or its
// fallback). 0 when a list is missing or a level has nothing selected.
int FillDisplayLists(DisplayConfig& config, platform::WindowHandle renderers, platform::WindowHandle displays,
                     platform::WindowHandle resolutions);

// Carries the lists' selections into the tree's choices, refilling a list
// only when the level above it changed. 0 when it stops at an empty level.
int SyncDisplayLists(DisplayConfig& config, platform::WindowHandle renderers, platform::WindowHandle displays,
                     platform::WindowHandle resolutions);
