// platform/win32/list_box.cpp: platform/list_box.h over list-box messages.
#include "platform/list_box.h"

#include <windows.h>

namespace platform {

namespace {
// Sends one list-box message with SendMessageA and gives back its raw result; each wrapper below
// passes that on unchanged (LB_ERR from ListSelection when nothing is selected, for instance),
// except the setters, which turn LB_ERR into false.
LRESULT Send(WindowHandle list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageA(static_cast<HWND>(list), message, wParam, lParam);
}
}  // namespace

std::intptr_t ListItemCount(WindowHandle list) { return Send(list, LB_GETCOUNT); }

void ClearList(WindowHandle list) { Send(list, LB_RESETCONTENT); }

std::intptr_t AddListItem(WindowHandle list, const char* text) {
  return Send(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

std::intptr_t ListItemData(WindowHandle list, std::intptr_t index) {
  return Send(list, LB_GETITEMDATA, static_cast<WPARAM>(index));
}

bool SetListItemData(WindowHandle list, std::intptr_t index, std::intptr_t data) {
  return Send(list, LB_SETITEMDATA, static_cast<WPARAM>(index), data) != LB_ERR;
}

std::intptr_t ListSelection(WindowHandle list) { return Send(list, LB_GETCURSEL); }

// An index of -1 clears the selection, yet the message then answers LB_ERR, so this reports false.
bool SelectListItem(WindowHandle list, std::intptr_t index) {
  return Send(list, LB_SETCURSEL, static_cast<WPARAM>(index)) != LB_ERR;
}

}  // namespace platform
