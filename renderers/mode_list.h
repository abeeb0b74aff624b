// renderers/mode_list.h: builds the linked list of mode records a renderer
// module hands out, and frees it again. Header-only: every module is a DLL
// of its own and must free with the allocator it allocated with.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "platform/module_contract.h"

class ModeList {
 public:
  ModeList() = default;
  ~ModeList() { Free(head); }
  ModeList(const ModeList&) = delete;
  ModeList& operator=(const ModeList&) = delete;

  // Copies the texts in, cut so that each keeps its terminator.
  void Add(int hardware, const char* cardDesc, const char* rendererName, std::int32_t width, std::int32_t height,
           std::int32_t depth) {
    ModeRecord* record = new (std::nothrow) ModeRecord{};
    if (record == nullptr) {
      incomplete = true;
      return;
    }
    record->hardware = static_cast<std::int8_t>(hardware);
    CopyText(record->cardDesc, cardDesc);
    CopyText(record->rendererName, rendererName);
    record->width = width;
    record->height = height;
    record->depth = depth;
    Append(record);
  }

  void Append(ModeRecord* record) {
    record->next = nullptr;
    if (tail) {
      tail->next = record;
    } else {
      head = record;
    }
    tail = record;
  }

  // The list's head, null when nothing was added or a record could not be
  // had; the caller owns it now.
  ModeRecord* Release() {
    ModeRecord* first = head;
    head = tail = nullptr;
    if (incomplete) {
      Free(first);
      return nullptr;
    }
    return first;
  }

  static void Free(ModeRecord* first) {
    while (first) {
      ModeRecord* next = first->next;
      delete first;
      first = next;
    }
  }

 private:
  static void CopyText(char (&field)[100], const char* text) {
    std::size_t length = strnlen(text, sizeof field - 1);
    std::memcpy(field, text, length);
    field[length] = '\0';
  }

  ModeRecord* head = nullptr;
  ModeRecord* tail = nullptr;
  bool incomplete = false;
};
