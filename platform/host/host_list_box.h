// platform/host/host_list_box.h: the in-memory list box of the host
// platform. A test makes one and passes its address wherever the logic
// expects a list's window handle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace host {

// What a full list answers to an added item, as the system's does.
constexpr std::intptr_t kListOutOfSpace = -2;

struct ListBox {
  struct Item {
    std::string text;
    std::intptr_t data = 0;
  };
  std::vector<Item> items;
  std::intptr_t selection = -1;  // none
  // A sorted list (LBS_SORT) puts an added item before the first one whose
  // text comes after it, compared without case. (The system compares by the
  // user's locale, which also passes over hyphens and apostrophes; the
  // Launcher's sorted labels hold neither.)
  bool sorted = false;
  // Items it takes before it refuses more.
  std::size_t capacity = std::numeric_limits<std::size_t>::max();
};

}  // namespace host
