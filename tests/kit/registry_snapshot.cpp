// tests/kit/registry_snapshot.cpp: tests/kit/registry_snapshot.h over the
// registry's own calls.
#include "tests/kit/registry_snapshot.h"

#include <cstdint>
#include <vector>

#include "tests/support/registry_tree.h"

namespace {

void PutNumber(std::string& out, std::uint32_t number) {
  // Numbers are little-endian: 0x01020304 is appended as the bytes 04 03 02 01.
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((number >> shift) & 0xFF);
}

// The text is written as a length prefix followed by the bytes, with no terminator, so names and
// data may contain zero bytes.
void PutText(std::string& out, const char* bytes, std::uint32_t size) {
  PutNumber(out, size);
  out.append(bytes, size);
}

// Reads what PutNumber and PutText wrote; every read fails once the bytes
// run out.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes(bytes) {}
  bool Number(std::uint32_t& number) {
    // at never passes the size, so this subtraction cannot wrap. A short tail fails without moving
    // at.
    if (bytes.size() - at < 4) return false;
    number = 0;
    for (int i = 3; i >= 0; --i) number = (number << 8) | static_cast<unsigned char>(bytes[at + i]);
    at += 4;
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t size;
    if (!Number(size) || bytes.size() - at < size) return false;
    text = bytes.substr(at, size);
    at += size;
    return true;
  }
  bool Byte(char& byte) {
    if (at >= bytes.size()) return false;
    byte = bytes[at++];
    return true;
  }
  bool AtEnd() const { return at == bytes.size(); }

 private:
  // The Reader holds a reference, so the string must outlive it.
  const std::string& bytes;
  std::size_t at = 0;
};

// Appends the values and sub-keys of an open key.
bool PutTree(std::string& out, HKEY key) {
  DWORD subKeys = 0, longestSubKey = 0, values = 0, longestName = 0, longestData = 0;
  if (RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subKeys, &longestSubKey, nullptr, &values, &longestName,
                       &longestData, nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  // One buffer serves both value names and sub-key names. The lengths from the query leave out the
  // terminator, which is why the buffer gets extra room.
  std::vector<char> name(longestName + longestSubKey + 2);
  std::vector<BYTE> data(longestData + 1);
  PutNumber(out, values);
  for (DWORD i = 0; i < values; ++i) {
    DWORD nameSize = static_cast<DWORD>(name.size()), dataSize = static_cast<DWORD>(data.size()), type = 0;
    if (RegEnumValueA(key, i, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize) != ERROR_SUCCESS)
      return false;
    // The enumeration calls return nameSize and dataSize as the lengths actually written, so each
    // record carries exactly the bytes the key held.
    PutText(out, name.data(), nameSize);
    PutNumber(out, type);
    PutText(out, reinterpret_cast<const char*>(data.data()), dataSize);
  }
  PutNumber(out, subKeys);
  for (DWORD i = 0; i < subKeys; ++i) {
    DWORD nameSize = static_cast<DWORD>(name.size());
    if (RegEnumKeyExA(key, i, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      return false;
    PutText(out, name.data(), nameSize);
    HKEY child = nullptr;
    if (RegOpenKeyExA(key, name.data(), 0, KEY_READ, &child) != ERROR_SUCCESS) return false;
    bool put = PutTree(out, child);
    // The child is closed before its result is examined, so a failure deep in the tree leaves no
    // key open. Any such failure fails the whole snapshot.
    RegCloseKey(child);
    if (!put) return false;
  }
  return true;
}

// Writes the values and sub-keys the reader holds into an open key.
bool WriteTree(Reader& in, HKEY key) {
  std::uint32_t values, subKeys, type;
  std::string name, data;
  if (!in.Number(values)) return false;
  // A malformed stream returns false at once. A value or key that the registry refuses only clears
  // complete, and the rest is still written.
  bool complete = true;
  for (std::uint32_t i = 0; i < values; ++i) {
    if (!in.Text(name) || !in.Number(type) || !in.Text(data)) return false;
    complete &= RegSetValueExA(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                               static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  }
  if (!in.Number(subKeys)) return false;
  for (std::uint32_t i = 0; i < subKeys; ++i) {
    if (!in.Text(name)) return false;
    HKEY child = nullptr;
    if (RegCreateKeyExA(key, name.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &child,
                        nullptr) != ERROR_SUCCESS)
      return false;
    complete &= WriteTree(in, child);
    RegCloseKey(child);
  }
  return complete;
}

}  // namespace

std::string SnapshotKey(HKEY root, const std::string& path) {
  HKEY key = nullptr;
  LONG opened = RegOpenKeyExA(root, path.c_str(), 0, KEY_READ, &key);
  // A missing key is recorded as the single byte 0, and a present key as byte 1 followed by its
  // tree. Any other failure gives an empty string, which RestoreKey rejects.
  if (opened == ERROR_FILE_NOT_FOUND) return std::string(1, '\0');
  if (opened != ERROR_SUCCESS) return {};
  std::string out(1, '\1');
  bool put = PutTree(out, key);
  RegCloseKey(key);
  return put ? out : std::string();
}

bool RestoreKey(HKEY root, const std::string& path, const std::string& snapshot) {
  Reader in(snapshot);
  char present;
  if (!in.Byte(present)) return false;
  // The existing tree is deleted before the rest of the snapshot is read, so a false return from
  // here on can leave the key gone or only partly rebuilt.
  if (!DeleteRegistryTree(root, path.c_str())) return false;
  if (present == '\0') return in.AtEnd();
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  // Trailing bytes after the tree make the restore fail, just as they do for an absent key.
  bool written = WriteTree(in, key) && in.AtEnd();
  RegCloseKey(key);
  return written;
}
