// platform/host/registry.cpp: an in-memory registry behind platform/registry.h.
#include "platform/registry.h"

#include <cstring>
#include <set>

#include "platform/host/host_allocations.h"
#include "platform/host/host_platform.h"
#include "platform/host/host_state.h"

namespace {

using host::Lower;

// Maps the two predefined roots to the path prefixes that keys are stored under; any other key
// gives an empty name, meaning it is not a root.
std::string RootName(platform::RegistryKey key) {
  if (key == platform::kRegistryLocalMachine) return "HKLM";
  if (key == platform::kRegistryCurrentUser) return "HKCU";
  return {};
}

struct Handle {
  std::string path;  // empty for an unknown handle
  // The rights asked for when the handle was opened; value calls check these, key creation does
  // not.
  std::uint32_t access = 0;
};

// A root stands open with every right; an open handle has the rights it
// was opened with.
Handle HandleOf(platform::RegistryKey key) {
  auto& state = host::State();
  std::string root = RootName(key);
  if (!root.empty()) return {root, ~0u};
  auto it = state.openKeys.find(key);
  if (it == state.openKeys.end()) return {};
  return {it->second.path, it->second.access};
}

// A path with no entry in keyRights allows everything; otherwise every requested bit must be in
// the limit, e.g. a limit of only kKeyQueryValue refuses a request for
// kKeyQueryValue|kKeySetValue.
bool Grants(const std::string& path, std::uint32_t access) {
  auto& rights = host::State().keyRights;
  auto it = rights.find(Lower(path));
  return it == rights.end() || (access & ~it->second) == 0;
}

// Handle numbers rise from nextKeyHandle and are not reused; the path keeps the caller's spelling
// while the key table is lower-cased.
platform::RegistryKey NewHandle(const std::string& path, std::uint32_t access) {
  auto& state = host::State();
  platform::RegistryKey handle = state.nextKeyHandle++;
  state.openKeys[handle] = {path, access};
  return handle;
}

// Returned for an unknown handle and for a null name or result pointer.
constexpr long kInvalidHandle = 6;

}  // namespace

namespace platform {

long RegistryCreateKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result) {
  host::SystemAllocations system;
  auto& state = host::State();
  Handle parentKey = HandleOf(parent);
  if (parentKey.path.empty() || name == nullptr || result == nullptr) return kInvalidHandle;
  // A parent of HKCU and name Software\X give the path HKCU\Software\X, looked up as
  // hkcu\software\x.
  std::string path = parentKey.path + "\\" + name;
  std::string key = Lower(path);
  if (!state.keys.count(key)) {
    // As on Windows, creating a key is checked against the parent key's
    // access list, not against the rights held in the parent's handle: a
    // parent opened for reading can still get a sub-key where its list
    // allows one.
    if (state.deniedKeys.count(key) || !Grants(parentKey.path, kKeyCreateSubKey))
      return kRegistryAccessDenied;
    state.keys[key] = {};
  } else if (!Grants(path, access)) {
    return kRegistryAccessDenied;
  }
  *result = NewHandle(path, access);
  return kRegistryOk;
}

long RegistryOpenKey(RegistryKey parent, const char* name, std::uint32_t access, RegistryKey* result) {
  host::SystemAllocations system;
  Handle parentKey = HandleOf(parent);
  if (parentKey.path.empty() || name == nullptr || result == nullptr) return kInvalidHandle;
  std::string path = parentKey.path + "\\" + name;
  // A missing key is reported before rights are checked, so access is refused only on a key that
  // exists.
  if (!host::State().keys.count(Lower(path))) return kRegistryNotFound;
  if (!Grants(path, access)) return kRegistryAccessDenied;
  *result = NewHandle(path, access);
  return kRegistryOk;
}

long RegistrySetValue(RegistryKey key, const char* name, std::uint32_t type, const void* data,
                      std::uint32_t size) {
  host::SystemAllocations system;
  Handle handle = HandleOf(key);
  if (handle.path.empty()) return kInvalidHandle;
  // Writing needs the set-value right in this handle; a root handle has every right.
  if (!(handle.access & kKeySetValue)) return kRegistryAccessDenied;
  // A null name writes the key's unnamed value, stored under the empty name; each write is logged
  // in orderedCalls so its order against other calls can be checked.
  host::PutRegistryValue(handle.path, name ? name : "", type, data, size);
  host::State().orderedCalls.push_back(std::string("write value ") + (name ? name : ""));
  return kRegistryOk;
}

long RegistryQueryValue(RegistryKey key, const char* name, std::uint32_t* type, void* data,
                        std::uint32_t* size) {
  host::SystemAllocations system;
  Handle handle = HandleOf(key);
  if (handle.path.empty()) return kInvalidHandle;
  if (!(handle.access & kKeyQueryValue)) return kRegistryAccessDenied;
  auto value = host::GetRegistryValue(handle.path, name ? name : "");
  if (!value) return kRegistryNotFound;
  if (type) *type = value->type;
  std::uint32_t stored = static_cast<std::uint32_t>(value->data.size());
  // Too small a buffer gets nothing and learns the needed size: 8 stored bytes with *size 4 set
  // *size to 8 and return kRegistryMoreData. A null data pointer just reports the size.
  if (data && size && *size < stored) {
    *size = stored;
    return kRegistryMoreData;
  }
  if (data && stored) std::memcpy(data, value->data.data(), stored);
  if (size) *size = stored;
  return kRegistryOk;
}

long RegistryCloseKey(RegistryKey key) {
  host::SystemAllocations system;
  // Roots are never in openKeys, so closing one returns kInvalidHandle, as does closing a key
  // twice.
  return host::State().openKeys.erase(key) ? kRegistryOk : kInvalidHandle;
}

}  // namespace platform

namespace host {

bool RegistryKeyExists(const std::string& path) { return State().keys.count(Lower(path)) != 0; }

// Adds an empty key when missing and leaves an existing key's values alone.
void PutRegistryKey(const std::string& path) { State().keys[Lower(path)]; }

std::optional<RegistryValue> GetRegistryValue(const std::string& keyPath, const std::string& name) {
  auto& keys = State().keys;
  auto key = keys.find(Lower(keyPath));
  if (key == keys.end()) return std::nullopt;
  // Value names, like key paths, match ignoring case.
  auto value = key->second.find(Lower(name));
  if (value == key->second.end()) return std::nullopt;
  return value->second;
}

void PutRegistryValue(const std::string& keyPath, const std::string& name, std::uint32_t type,
                      const void* data, std::uint32_t size) {
  RegistryValue value;
  value.type = type;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // Null data stores an empty value whatever size says; an existing value of that name is
  // replaced.
  if (bytes) value.data.assign(bytes, bytes + size);
  State().keys[Lower(keyPath)][Lower(name)] = value;
}

// RegistryCreateKey then refuses to make this path; opening it once it exists is unaffected.
void DenyKeyCreation(const std::string& path) { State().deniedKeys.insert(Lower(path)); }

void LimitKeyRights(const std::string& path, std::uint32_t rights) { State().keyRights[Lower(path)] = rights; }

// Counts handles opened and not yet closed; roots are not counted.
int OpenRegistryHandles() { return static_cast<int>(State().openKeys.size()); }

}  // namespace host
