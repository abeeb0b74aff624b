// options/info_selection.h: the list position each information dialog
// opens on, kept in the settings store between runs.
#pragma once

#include <cstdint>

#include "options/info_entries.h"

// The position stored for `kind`; 0 when none is stored or there is no
// settings store.
std::uint32_t StoredInfoPosition(const InfoDialogKind& kind);

// At "&Close": stores the position whose text `kind` showed last.
void StoreInfoPosition(const InfoDialogKind& kind);
