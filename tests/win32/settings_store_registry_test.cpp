// tests/win32/settings_store_registry_test.cpp: SettingsStore on the real
// registry of the Wine prefix, checked with the registry's own calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/settings_store.h"
#include "tests/support/machine_settings.h"
#include "tests/support/registry_tree.h"

namespace {

// A maker of its own, so that the Launcher's key is never touched here.
constexpr const char* kMaker = "Tarvo Store Test";
// The key under which Open(kMaker, "Game", "1.0") keeps its values. It spells kMaker out, so the
// two must change together.
constexpr const char* kValuesKey = "Software\\Tarvo Store Test\\Game\\1.0";

// status holds the open's result if the open failed, otherwise the query's; type and bytes mean
// something only on ERROR_SUCCESS.
struct RawValue {
  LONG status = 0;
  DWORD type = 0;
  std::string bytes;
};

// A value over 512 bytes fails the query and leaves bytes empty. For a value that fits, size comes
// back as the stored byte count, so bytes keep any terminator.
RawValue Query(const char* keyPath, const char* name) {
  RawValue value;
  HKEY key;
  value.status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key);
  if (value.status != ERROR_SUCCESS) return value;
  char data[512];
  DWORD size = sizeof data;
  value.status = RegQueryValueExA(key, name, nullptr, &value.type, reinterpret_cast<BYTE*>(data), &size);
  if (value.status == ERROR_SUCCESS) value.bytes.assign(data, size);
  RegCloseKey(key);
  return value;
}

// Writes the bytes as given, with any type and size, so tests can store values the store itself
// would never write. Creates the key if it is missing.
void PutRaw(const char* name, DWORD type, const std::string& bytes) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kValuesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()));
  RegCloseKey(key);
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string refused = MachineSettingsRefused();
    if (!refused.empty()) GTEST_SKIP() << refused;
    // Deleting first removes values left by an earlier run that stopped before TearDown.
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, (std::string("Software\\") + kMaker).c_str());
    // Open returns 1 on success.
    ASSERT_EQ(store.Open(kMaker, "Game", "1.0", nullptr, platform::kRegistryLocalMachine, nullptr), 1)
        << "could not create the key chain under HKEY_LOCAL_MACHINE";
  }
  void TearDown() override {
    store.Close();
    DeleteRegistryTree(HKEY_LOCAL_MACHINE, (std::string("Software\\") + kMaker).c_str());
  }
  SettingsStore store;
};

TEST_F(RegistryStoreTest, ValuesAreWrittenWithTheRegistrysOwnTypesAndSizes) {
  ASSERT_EQ(store.SetString("Version", "2.1"), 1);
  ASSERT_EQ(store.SetString("Empty", ""), 1);
  ASSERT_EQ(store.SetInt("Runs", 0x01020304u), 1);

  RawValue version = Query(kValuesKey, "Version");
  ASSERT_EQ(version.status, ERROR_SUCCESS);
  EXPECT_EQ(version.type, static_cast<DWORD>(REG_SZ));
  // REG_SZ is stored with its terminator: "2.1" takes 4 bytes.
  EXPECT_EQ(version.bytes, std::string("2.1", 4)) << "got " << version.bytes.size() << " bytes";
  RawValue empty = Query(kValuesKey, "Empty");
  EXPECT_EQ(empty.type, static_cast<DWORD>(REG_SZ));
  // Even the empty string occupies one byte, its terminator.
  EXPECT_EQ(empty.bytes, std::string(1, '\0'));
  RawValue runs = Query(kValuesKey, "Runs");
  EXPECT_EQ(runs.type, static_cast<DWORD>(REG_DWORD));
  // REG_DWORD is little-endian: 0x01020304 is stored as 04 03 02 01.
  EXPECT_EQ(runs.bytes, std::string("\x04\x03\x02\x01", 4));

  EXPECT_EQ(store.GetInt("Runs", 0), 0x01020304u);
  char buffer[16];
  std::uint32_t size = sizeof buffer;
  ASSERT_EQ(store.GetString("Version", buffer, &size, nullptr), buffer);
  EXPECT_STREQ(buffer, "2.1");
  // The returned size counts the terminator.
  EXPECT_EQ(size, 4u);
}

TEST_F(RegistryStoreTest, WrongTypesSizesAndMissingValuesReadAsDefaults) {
  // A text, a 4-byte binary value and an 8-byte REG_DWORD all read as the default, so GetInt takes
  // only a 4-byte REG_DWORD.
  PutRaw("Text Number", REG_SZ, std::string("1", 2));
  PutRaw("Binary Number", REG_BINARY, std::string(4, '\1'));
  PutRaw("Long Number", REG_DWORD, std::string(8, '\1'));
  for (const char* name : {"Text Number", "Binary Number", "Long Number", "Missing"})
    EXPECT_EQ(store.GetInt(name, 41u), 41u) << name;

  // "Number Text" is a REG_DWORD read as text. "Long Text" needs 17 bytes, more than the 8 offered
  // below.
  store.SetInt("Number Text", 5);
  store.SetString("Long Text", "0123456789abcdef");
  struct Case {
    const char* name;
    const char* defaultText;
    const char* expected;
    bool returnsBuffer;
  };
  // With a default text, the buffer gets that text and the buffer is returned; with none, the
  // buffer gets "" and nullptr is returned.
  const Case cases[] = {
      {"Number Text", "dflt", "dflt", true},
      {"Number Text", nullptr, "", false},
      {"Long Text", "dflt", "dflt", true},
      {"Long Text", nullptr, "", false},
      {"Missing", nullptr, "", false},
  };
  for (const Case& c : cases) {
    // One byte beyond the capacity of 8 is prefilled with 'X' as a guard; "dflt" with its
    // terminator (5 bytes) fits within the 8.
    char buffer[9];
    std::memset(buffer, 'X', sizeof buffer);
    std::uint32_t size = 8;
    char* result = store.GetString(c.name, buffer, &size, c.defaultText);
    EXPECT_EQ(result != nullptr, c.returnsBuffer) << c.name;
    EXPECT_STREQ(buffer, c.expected) << c.name;
    EXPECT_EQ(buffer[8], 'X') << c.name << ": written past the capacity";
  }
}

TEST_F(RegistryStoreTest, ASubKeyTakesTheValuesOneLevelDeeper) {
  store.Close();
  ASSERT_EQ(store.Open(kMaker, "Game", "1.0", "Player", platform::kRegistryLocalMachine, nullptr), 1);
  ASSERT_EQ(store.SetInt("Deep", 9), 1);
  EXPECT_EQ(Query("Software\\Tarvo Store Test\\Game\\1.0\\Player", "Deep").status, ERROR_SUCCESS);
  // The value must land only in the "Player" key, not in the key above it.
  EXPECT_NE(Query(kValuesKey, "Deep").status, ERROR_SUCCESS);
}

TEST_F(RegistryStoreTest, AClosedStoreNeitherReadsNorWrites) {
  store.SetInt("Before", 3);
  store.Close();
  // "Before" was written while open, yet after Close it reads as the default.
  EXPECT_EQ(store.GetInt("Before", 8u), 8u);
  // SetInt on a closed store returns 0 and writes nothing.
  EXPECT_EQ(store.SetInt("After", 1), 0);
  EXPECT_NE(Query(kValuesKey, "After").status, ERROR_SUCCESS);
}

}  // namespace
