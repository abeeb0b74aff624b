// platform/host/list_box.cpp: platform/list_box.h for the host, over the
// host::ListBox a test hands over as the list's handle. It answers as a
// single-selection list box of the system does, sorted or not.
#include "platform/list_box.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/host/host_list_box.h"

namespace platform {

namespace {
host::ListBox& Box(WindowHandle list) { return *static_cast<host::ListBox*>(list); }

// Whether `a` sorts after `b`, compared without case.
bool ComesAfter(const std::string& a, const char* b) {
  const std::string other = b;
  return std::lexicographical_compare(other.begin(), other.end(), a.begin(), a.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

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
  auto place = box.items.end();
  if (box.sorted) {
    place = std::find_if(box.items.begin(), box.items.end(),
                         [text](const host::ListBox::Item& item) { return ComesAfter(item.text, text); });
  }
  place = box.items.insert(place, {text, 0});
  const std::intptr_t index = place - box.items.begin();
  // The selection stays on its item, which an insertion before it moves.
  if (box.selection != kListError && index <= box.selection) ++box.selection;
  return index;
}

std::intptr_t ListItemData(WindowHandle list, std::intptr_t index) {
  const host::ListBox& box = Box(list);
  return HasItem(box, index) ? box.items[static_cast<std::size_t>(index)].data : kListError;
}

bool SetListItemData(WindowHandle list, std::intptr_t index, std::intptr_t data) {
  host::ListBox& box = Box(list);
  if (!HasItem(box, index)) return false;
  box.items[static_cast<std::size_t>(index)].data = data;
  return true;
}

std::intptr_t ListSelection(WindowHandle list) { return Box(list).selection; }

bool SelectListItem(WindowHandle list, std::intptr_t index) {
  host::ListBox& box = Box(list);
  if (!HasItem(box, index)) return false;
  box.selection = index;
  return true;
}

}  // namespace platform
