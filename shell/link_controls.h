// shell/link_controls.h: the main window's two web links as controls the
// keyboard reaches and screen readers announce as links.
// Each link is an owner-drawn push button in the template, drawn exactly as
// a centred static text of the dialog, with a focus rectangle while it has
// the focus. A button takes the keyboard focus by the dialog's own means
// (Tab), where a static text would not. The mouse passes through it to the
// main window, which keeps finding clicks on the links by their rectangles;
// Enter and Space open the page through the command a click on a button
// gives: WM_COMMAND with the link's id and BN_CLICKED.
#pragma once

#include <windows.h>

// Gives the link control `id` of `window` its behaviour and its accessible
// role. Without such a control nothing happens.
void MakeLinkControl(HWND window, int id);

// Draws a link control for the main window's WM_DRAWITEM: the text in the
// colours the dialog gives its static texts (the system's, high-contrast
// schemes included) and, while it has the focus and focus cues are shown,
// the system's focus rectangle around the text. False for another control.
bool DrawLinkControl(const DRAWITEMSTRUCT& item);
