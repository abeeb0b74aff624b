// options/info_list.h: the list and information box that both information
// dialogs share: filling the list, and showing the selected entry's text.
#pragma once

#include <windows.h>

#include "options/info_entries.h"

// Adds `label` to `list` with `stringId` attached to the entry wherever the
// list placed it. 1 on success; 0 without a list or when the list refused.
int AddInfoEntry(HWND list, const char* label, unsigned stringId);

// Refills the dialog's list with the entries of `kind`, selects the stored
// position (nothing when it lies beyond the end) and shows its text.
// 1 on success; 0 without a dialog or a list.
int FillInfoList(HWND dialog, const InfoDialogKind& kind);
int FillOptionHelpList(HWND dialog);
int FillCardList(HWND dialog);

// Shows the text of the selected entry in the information box. 1 when a
// text was shown; 0 without a list, a selection, or a text for the entry.
int ShowSelectedInfo(HWND dialog, const InfoDialogKind& kind);
