// options/info_list.h: the list that both information dialogs share:
// filling it, and the text of its selected entry for the information box.
#pragma once

#include <optional>
#include <string>

#include "options/info_entries.h"
#include "platform/handles.h"

// Adds `label` to `list` with `stringId` attached to the item wherever the
// list placed it (a sorted list places it alphabetically). 1 on success; 0
// without a list or when the list refused it.
int AddInfoEntry(platform::WindowHandle list, const char* label, unsigned stringId);

// Refills `list` with the entries of `kind` and selects the stored position
// (nothing when it lies beyond the end). 1 on success; 0 without a list.
int FillInfoList(platform::WindowHandle list, const InfoDialogKind& kind);

// The selected entry of `list` becomes the one `kind` showed last; returns
// its text for the information box, or nothing without a list, a selection
// or a text for the entry (the box then keeps what it shows).
std::optional<std::string> SelectedInfoText(platform::WindowHandle list, const InfoDialogKind& kind);
