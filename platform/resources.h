// platform/resources.h: read access to a module's resources by name and
// type. Implemented by platform/win32/resources.cpp and
// platform/host/resources.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/handles.h"

namespace platform {

// A resource type: a number (such as the bitmap type 2) or, when `name` is
// set, a named type such as "PALETTE".
struct ResourceType {
  std::uint16_t number = 0;
  const char* name = nullptr;
};

constexpr ResourceType kBitmapResource{2, nullptr};
constexpr ResourceType kPaletteResource{0, "PALETTE"};

// The bytes of a loaded and locked resource; they stay valid while the
// module is loaded.
struct ResourceBytes {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};

// Finds, loads and locks resource `name` of `type` in `module`. False when
// any step fails.
bool LoadResourceBytes(ModuleHandle module, const char* name, ResourceType type, ResourceBytes& bytes);

}  // namespace platform
