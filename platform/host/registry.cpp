// platform/host/registry.cpp: an in-memory registry behind platform/registry.h.
#include "platform/registry.h"

#include <cstring>
#include <set>

#include "platform/host/host_platform.h"
#include "platform/host/host_state.h"

namespace {

using host::Lower;

std::string RootName(platform::RegistryKey key) {
  if (key == platform::kRegistryLocalMachine) return "HKLM";
  if (key == platform::kRegistryCurrentUser) return "HKCU";
  return {};
}

// The path of a root or of an open handle; empty for an unknown handle.
std::string PathOf(platform::RegistryKey key) {
  auto& state = host::State();
  std::string root = RootName(key);
  if (!root.empty()) return root;
  auto it = state.openKeys.find(key);
  return it == state.openKeys.end() ? std::string{} : it->second;
}

}  // namespace

namespace platform {

long RegistryCreateKey(RegistryKey parent, const char* name, RegistryKey* result) {
  auto& state = host::State();
  std::string parentPath = PathOf(parent);
  if (parentPath.empty() || name == nullptr || result == nullptr) return 6;  // invalid handle
  std::string path = parentPath + "\\" + name;
  std::string key = Lower(path);
  if (!state.keys.count(key)) {
    if (state.deniedKeys.count(key)) return kRegistryAccessDenied;
    state.keys[key] = {};
  }
  RegistryKey handle = state.nextKeyHandle++;
  state.openKeys[handle] = path;
  *result = handle;
  return kRegistryOk;
}

long RegistrySetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                      std::uint32_t size) {
  std::string path = PathOf(key);
  if (path.empty()) return 6;
  host::PutRegistryValue(path, name ? name : "", type, data, size);
  return kRegistryOk;
}

long RegistryQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                        std::uint32_t* size) {
  std::string path = PathOf(key);
  if (path.empty()) return 6;
  auto value = host::GetRegistryValue(path, name ? name : "");
  if (!value) return kRegistryNotFound;
  if (type) *type = value->type;
  std::uint32_t stored = static_cast<std::uint32_t>(value->data.size());
  if (data && size && *size < stored) {
    *size = stored;
    return kRegistryMoreData;
  }
  if (data && stored) std::memcpy(data, value->data.data(), stored);
  if (size) *size = stored;
  return kRegistryOk;
}

long RegistryCloseKey(RegistryKey key) {
  return host::State().openKeys.erase(key) ? kRegistryOk : 6;
}

}  // namespace platform

namespace host {

bool RegistryKeyExists(const std::string& path) { return State().keys.count(Lower(path)) != 0; }

std::optional<RegistryValue> GetRegistryValue(const std::string& keyPath, const std::string& name) {
  auto& keys = State().keys;
  auto key = keys.find(Lower(keyPath));
  if (key == keys.end()) return std::nullopt;
  auto value = key->second.find(Lower(name));
  if (value == key->second.end()) return std::nullopt;
  return value->second;
}

void PutRegistryValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                      const void* data, std::uint32_t size) {
  RegistryValue value;
  value.type = type;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (bytes) value.data.assign(bytes, bytes + size);
  State().keys[Lower(keyPath)][Lower(name)] = value;
}

void DenyKeyCreation(const std::string& path) { State().deniedKeys.insert(Lower(path)); }

int OpenRegistryHandles() { return static_cast<int>(State().openKeys.size()); }

}  // namespace host
