// shell/link_labels.h: the main window's web-link labels as keyboard stops.
// The labels stay plain static texts that the mouse passes through (the
// main window finds clicks on them by their rectangles); for the keyboard
// each label takes the focus in the tab order, frames its text while it
// has it, and opens its page with Enter or Space through the same command
// a click would give: WM_COMMAND with the label's id and STN_CLICKED.
#pragma once

#include "platform/handles.h"

// Gives the label `id` of `window` its keyboard behaviour. Without such a
// label nothing happens.
void MakeLinkLabelKeyboardStop(platform::WindowHandle window, int id);
