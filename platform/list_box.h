// platform/list_box.h: single-selection list boxes, each item carrying a
// number beside its text. A list keeps its items in the order they were
// added, or, made sorted (LBS_SORT), in the alphabetical order of their
// texts.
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

// Adds `text` at the end, or in a sorted list at its alphabetical place;
// the new item's index, or a negative value when the list refused it.
std::intptr_t AddListItem(WindowHandle list, const char* text);

// The number carried by item `index`, or kListError.
std::intptr_t ListItemData(WindowHandle list, std::intptr_t index);
// Attaches `data` to item `index`; false when there is no such item.
bool SetListItemData(WindowHandle list, std::intptr_t index, std::intptr_t data);

// The selected item's index, or kListError when nothing is selected.
std::intptr_t ListSelection(WindowHandle list);

// Selects item `index`; false (and the selection unchanged) when there is
// no such item.
bool SelectListItem(WindowHandle list, std::intptr_t index);

}  // namespace platform
