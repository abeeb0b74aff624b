// tests/kit/settings_keeper.cpp: kitsettings.exe, which keeps the registry
// keys the tests change (the Launcher's settings among them) and the
// session's system colours across a run of the test kit, so that a
// player's own settings and colours are there afterwards, also after a run
// that was stopped halfway (the next run puts them back first).
//   kitsettings save FILE ITEM...  (ITEM: HKLM\Software\..., HKCU\... or
//                                   "colours", the system colours)
//   kitsettings restore FILE
// It runs as the tests do (32 bits, no manifest), so it sees the registry
// as they and the Launcher see it: the 32-bit view on 64-bit Windows and,
// for a plain user of Vista and later, the user's virtual store.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/kit/registry_snapshot.h"
#include "tests/kit/system_colours.h"

namespace {

constexpr const char* kColours = "colours";

bool SplitKey(const std::string& name, HKEY& root, std::string& path) {
  std::size_t cut = name.find('\\');
  if (cut == std::string::npos) return false;
  std::string rootName = name.substr(0, cut);
  path = name.substr(cut + 1);
  if (rootName == "HKLM") root = HKEY_LOCAL_MACHINE;
  else if (rootName == "HKCU") root = HKEY_CURRENT_USER;
  else return false;
  return !path.empty();
}

void PutText(std::string& out, const std::string& text) {
  const DWORD size = static_cast<DWORD>(text.size());
  out.append(reinterpret_cast<const char*>(&size), 4);
  out += text;
}

bool TakeText(const std::string& in, std::size_t& at, std::string& text) {
  DWORD size;
  if (in.size() - at < 4) return false;
  std::memcpy(&size, in.data() + at, 4);
  at += 4;
  if (in.size() - at < size) return false;
  text = in.substr(at, size);
  at += size;
  return true;
}

bool WriteWholeFile(const char* file, const std::string& bytes) {
  HANDLE out = CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool complete = WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  return CloseHandle(out) && complete;
}

bool ReadWholeFile(const char* file, std::string& bytes) {
  HANDLE in = CreateFileA(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (in == INVALID_HANDLE_VALUE) return false;
  char buffer[4096];
  DWORD got = 0;
  bytes.clear();
  while (ReadFile(in, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(in);
  return true;
}

int Save(const char* file, int count, char** keys) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (std::strcmp(keys[i], kColours) == 0) {
      PutText(out, kColours);
      PutText(out, SnapshotSystemColours());
      std::printf("System colours: kept\n");
      continue;
    }
    HKEY root;
    std::string path;
    if (!SplitKey(keys[i], root, path)) {
      std::printf("kitsettings: not a key of HKLM or HKCU: %s\n", keys[i]);
      return 2;
    }
    std::string snapshot = SnapshotKey(root, path);
    if (snapshot.empty()) {
      std::printf("kitsettings: %s cannot be read\n", keys[i]);
      return 1;
    }
    PutText(out, keys[i]);
    PutText(out, snapshot);
    std::printf("%s: %s\n", keys[i], snapshot.size() == 1 ? "absent, kept as absent" : "kept");
  }
  if (WriteWholeFile(file, out)) return 0;
  std::printf("kitsettings: %s cannot be written\n", file);
  return 1;
}

int Restore(const char* file) {
  std::string in;
  if (!ReadWholeFile(file, in)) {
    std::printf("kitsettings: %s cannot be read\n", file);
    return 1;
  }
  int status = 0;
  std::size_t at = 0;
  std::string name, snapshot, path;
  while (at < in.size()) {
    HKEY root;
    if (!TakeText(in, at, name) || !TakeText(in, at, snapshot)) {
      std::printf("kitsettings: %s is damaged\n", file);
      return 1;
    }
    if (name == kColours) {
      bool changed = false;
      const bool restored = RestoreSystemColours(snapshot, changed);
      if (!restored) status = 1;
      std::printf("System colours: %s\n", !restored ? "COULD NOT BE PUT BACK" : changed ? "put back" : "unchanged");
      continue;
    }
    if (!SplitKey(name, root, path)) {
      std::printf("kitsettings: %s is damaged\n", file);
      return 1;
    }
    const char* outcome = "unchanged";
    if (SnapshotKey(root, path) != snapshot) outcome = RestoreKey(root, path, snapshot) ? "put back" : nullptr;
    if (outcome == nullptr) status = 1;
    std::printf("%s: %s\n", name.c_str(), outcome ? outcome : "COULD NOT BE PUT BACK");
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "save" && argc > 3) return Save(argv[2], argc - 3, argv + 3);
  if (command == "restore" && argc == 3) return Restore(argv[2]);
  std::printf("usage: kitsettings save FILE ITEM...\n       kitsettings restore FILE\n");
  return 2;
}
