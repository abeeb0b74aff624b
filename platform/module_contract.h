// platform/module_contract.h: the contract between the Launcher and a
// renderer module: the record a module hands out for each display mode it
// supports, and the two functions it exports. The Launcher, the modules and
// the host's stand-in modules all build on it. Its layout is shared with
// modules built separately, so every offset is fixed and checked here.
#pragma once

#include <cstddef>
#include <cstdint>

struct ModeRecord {
  std::int8_t hardware;  // non-zero: hardware-accelerated display
  unsigned char reserved[200];
  char cardDesc[100];      // NUL-terminated within the field, normally
  char rendererName[100];  // NUL-terminated within the field, normally
  std::int32_t width;
  std::int32_t height;
  std::int32_t depth;
  ModeRecord* next;  // null after the last record
};

static_assert(offsetof(ModeRecord, hardware) == 0);
static_assert(offsetof(ModeRecord, reserved) == 1);
static_assert(offsetof(ModeRecord, cardDesc) == 201);
static_assert(offsetof(ModeRecord, rendererName) == 301);
static_assert(offsetof(ModeRecord, width) == 404);
static_assert(offsetof(ModeRecord, height) == 408);
static_assert(offsetof(ModeRecord, depth) == 412);
static_assert(offsetof(ModeRecord, next) == 416);
// Modules are 32-bit DLLs; only a 32-bit build shares their memory layout
// to the last byte. A 64-bit host build merely keeps the same offsets.
static_assert(sizeof(void*) != 4 || sizeof(ModeRecord) == 420);

// The entry points every renderer module exports, undecorated. Both use the
// C calling convention, so the caller removes FreeModeList's argument.
using GetSupportedModesFunction = ModeRecord* (*)();
using FreeModeListFunction = void (*)(ModeRecord* head);
