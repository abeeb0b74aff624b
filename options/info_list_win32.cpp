// options/info_list_win32.cpp: the information dialogs' list and box over
// list-box and edit-control messages.
#include "options/info_list.h"

#include "options/info_selection.h"
#include "options/info_text.h"

int AddInfoEntry(HWND list, const char* label, unsigned stringId) {
  if (list == nullptr) return 0;
  // A sorted list answers with the alphabetical place, not the last one.
  LRESULT position = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
  if (position < 0) return 0;
  return SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(position), stringId) != LB_ERR;
}

int FillInfoList(HWND dialog, const InfoDialogKind& kind) {
  HWND list = dialog ? GetDlgItem(dialog, kInfoList) : nullptr;
  if (list == nullptr) return 0;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < kind.entryCount; ++i) AddInfoEntry(list, kind.entries[i].label, kind.entries[i].stringId);
  // A position beyond the end selects nothing; the box then stays empty.
  SendMessageA(list, LB_SETCURSEL, StoredInfoPosition(kind), 0);
  ShowSelectedInfo(dialog, kind);
  return 1;
}

int FillOptionHelpList(HWND dialog) { return FillInfoList(dialog, kOptionHelpInfo); }
int FillCardList(HWND dialog) { return FillInfoList(dialog, kCardInfo); }

int ShowSelectedInfo(HWND dialog, const InfoDialogKind& kind) {
  HWND list = dialog ? GetDlgItem(dialog, kInfoList) : nullptr;
  if (list == nullptr) return 0;
  LRESULT position = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (position == LB_ERR) return 0;
  LRESULT stringId = SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(position), 0);
  if (stringId == LB_ERR) return 0;
  auto text = SelectInfoEntry(kind, static_cast<std::uint32_t>(position), static_cast<unsigned>(stringId));
  if (!text) return 0;
  SetDlgItemTextA(dialog, kInfoTextBox, text->c_str());
  return 1;
}
