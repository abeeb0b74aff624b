// platform/win32/link_role.h: tells accessibility tools that a control is a
// web link, for a control whose window class would name it otherwise.
#pragma once

#include <windows.h>

namespace platform {

// Annotates `control` with the accessible role "link" and, where the system
// has UI Automation, the hyperlink control type, through the accessibility
// layer's property service (OLEACC, loaded from the system folder on first
// use, with COM started on the thread as for the shell). Returns whether
// the service took the role; without it the control keeps the role of its
// class.
bool AnnounceAsLink(HWND control);

// Takes the annotation back; for a control about to be destroyed.
void ForgetLinkAnnouncement(HWND control);

}  // namespace platform
