// platform/list_box.h: single-selection list boxes that keep their items in
// the order they were added, each item carrying a number beside its text.
// Implemented by platform/win32/list_box.cpp and platform/host/list_box.cpp.
#pragma once

#include <cstdint>

#include "platform/handles.h"

namespace platform {

// What the list answers when a request fails, as the system's list box does.
constexpr std::intptr_t kListError = -1;

// Items in the list; kListError when it cannot say.
std::intptr_t ListItemCount(WindowHandle list);

// Removes every item and the selection.
void ClearList(WindowHandle list);

// Appends `text`; the new item's index, or a negative value when the list
// refused it.
std::intptr_t AddListItem(WindowHandle list, const char* text);

// The number carried by item `index`, or kListError.
std::intptr_t ListItemData(WindowHandle list, std::intptr_t index);
void SetListItemData(WindowHandle list, std::intptr_t index, std::intptr_t data);

// The selected item's index, or kListError when nothing is selected.
std::intptr_t ListSelection(WindowHandle list);

// Selects item `index`; false (and the selection unchanged) when there is
// no such item.
bool SelectListItem(WindowHandle list, std::intptr_t index);

}  // namespace platform
