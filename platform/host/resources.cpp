// platform/host/resources.cpp: platform/resources.h over resources that
// tests register per module. Names and named types match ignoring case,
// as the system's lookup does.
#include "platform/resources.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/host/host_allocations.h"
#include "platform/host/host_graphics.h"
#include "platform/host/host_platform.h"
#include "platform/host/host_state.h"

namespace {

using ResourceKey = std::tuple<platform::ModuleHandle, std::string, std::uint16_t, std::string>;

std::map<ResourceKey, std::vector<unsigned char>>& Resources() {
  static std::map<ResourceKey, std::vector<unsigned char>> resources;
  return resources;
}

const host::ResetHook reset([] { Resources().clear(); });

std::string Folded(const char* text) { return host::Lower(text ? text : ""); }

ResourceKey KeyOf(platform::ModuleHandle module, const char* name, platform::ResourceType type) {
  // A named type is keyed by its folded name with number 0, a numbered one by its number with an
  // empty name, so a named type matches by name ignoring case and a numbered one by number.
  return {module, Folded(name), type.name ? std::uint16_t{0} : type.number, Folded(type.name)};
}

}  // namespace

namespace platform {

// Bytes point into the stored vector, not a copy, and stay valid until PutResource replaces that
// entry or the reset hook clears the map. A miss leaves bytes empty and returns false.
bool LoadResourceBytes(ModuleHandle module, const char* name, ResourceType type, ResourceBytes& bytes) {
  host::SystemAllocations system;
  bytes = {};
  if (module == nullptr || name == nullptr) return false;
  auto it = Resources().find(KeyOf(module, name, type));
  if (it == Resources().end()) return false;
  bytes.data = it->second.data();
  bytes.size = it->second.size();
  return true;
}

}  // namespace platform

namespace host {

// Keys are built as in lookup; a later put under an equal key replaces the earlier bytes.
void PutResource(platform::ModuleHandle module, const std::string& name, platform::ResourceType type,
                 std::vector<unsigned char> bytes) {
  Resources()[KeyOf(module, name.c_str(), type)] = std::move(bytes);
}

}  // namespace host
