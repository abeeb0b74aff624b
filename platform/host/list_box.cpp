// platform/host/list_box.cpp: platform/list_box.h for the host, over the
// host::ListBox a test hands over as the list's handle. It answers as an
// unsorted single-selection list box of the system does.
#include "platform/list_box.h"

#include "platform/host/host_list_box.h"

namespace platform {

namespace {
host::ListBox& Box(WindowHandle list) { return *static_cast<host::ListBox*>(list); }

bool HasItem(const host::ListBox& box, std::intptr_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < box.items.size();
}
}  // namespace

std::intptr_t ListItemCount(WindowHandle list) { return static_cast<std::intptr_t>(Box(list).items.size()); }

void ClearList(WindowHandle list) {
  Box(list).items.clear();
  Box(list).selection = kListError;
}

std::intptr_t AddListItem(WindowHandle list, const char* text) {
  host::ListBox& box = Box(list);
  if (box.items.size() >= box.capacity) return host::kListOutOfSpace;
  box.items.push_back({text, 0});
  return static_cast<std::intptr_t>(box.items.size() - 1);
}

std::intptr_t ListItemData(WindowHandle list, std::intptr_t index) {
  const host::ListBox& box = Box(list);
  return HasItem(box, index) ? box.items[static_cast<std::size_t>(index)].data : kListError;
}

void SetListItemData(WindowHandle list, std::intptr_t index, std::intptr_t data) {
  host::ListBox& box = Box(list);
  if (HasItem(box, index)) box.items[static_cast<std::size_t>(index)].data = data;
}

std::intptr_t ListSelection(WindowHandle list) { return Box(list).selection; }

bool SelectListItem(WindowHandle list, std::intptr_t index) {
  host::ListBox& box = Box(list);
  if (!HasItem(box, index)) return false;
  box.selection = index;
  return true;
}

}  // namespace platform
