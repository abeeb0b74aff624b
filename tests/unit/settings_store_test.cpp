// tests/unit/settings_store_test.cpp: SettingsStore on the host registry.
#include <cstring>

#include "platform/host/host_platform.h"
#include "support/settings_store.h"
#include "tests/unit/launcher_fixture.h"

namespace {

// The key SetUp's Open reaches: the root, then Software as the base when none is given, then
// company, product and version.
constexpr const char* kKey = "HKLM\\Software\\Corvath Productions\\Tarvo Demo\\1.0";

class SettingsStoreTest : public LauncherTest {
 protected:
  // Open reports success as 1. Each test then works in the key kKey names.
  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_EQ(store.Open("Corvath Productions", "Tarvo Demo", "1.0", nullptr, platform::kRegistryLocalMachine,
                         nullptr),
              1);
  }
  // Plants a value straight in the host registry, past SettingsStore, so a test can give it any
  // type and byte count.
  void PutRaw(const char* name, std::uint32_t type, const std::string& bytes) {
    host::PutRegistryValue(kKey, name, type, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  }
  SettingsStore store;
};

TEST_F(SettingsStoreTest, OpenCreatesEveryLevelUnderSoftware) {
  for (const char* path : {"HKLM\\Software", "HKLM\\Software\\Corvath Productions",
                           "HKLM\\Software\\Corvath Productions\\Tarvo Demo", kKey})
    EXPECT_TRUE(host::RegistryKeyExists(path)) << path;
  // Nothing is stored yet, so GetInt hands back the default it was given.
  EXPECT_EQ(store.GetInt("Num Launcher Runs", 42u), 42u) << "a new store reads every number as its default";
}

TEST_F(SettingsStoreTest, NumbersAndTextsRoundTripWithTheirTypes) {
  EXPECT_EQ(store.SetInt("Number", 0xDEADBEEFu), 1);
  EXPECT_EQ(store.SetString("Text", "2.1"), 1);
  EXPECT_EQ(store.SetString("Empty", ""), 1);

  auto number = host::GetRegistryValue(kKey, "Number");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->type, platform::kRegistryNumber);
  EXPECT_EQ(number->data, (std::vector<unsigned char>{0xEF, 0xBE, 0xAD, 0xDE})) << "little-endian, 4 bytes";
  auto text = host::GetRegistryValue(kKey, "Text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->type, platform::kRegistryText);
  // "2.1" takes 4 bytes with its zero, and the empty text takes 1.
  EXPECT_EQ(text->data.size(), 4u) << "the terminating zero is stored";
  EXPECT_EQ(host::GetRegistryValue(kKey, "Empty")->data.size(), 1u);

  EXPECT_EQ(store.GetInt("Number", 0), 0xDEADBEEFu);
  char buffer[16];
  std::uint32_t size = sizeof buffer;
  ASSERT_EQ(store.GetString("Text", buffer, &size, nullptr), buffer);
  EXPECT_STREQ(buffer, "2.1");
  // On success the size is set to the stored byte count, here 4, not to the buffer's 16.
  EXPECT_EQ(size, 4u) << "the size reports the stored bytes";
  size = sizeof buffer;
  // A stored empty text wins over the default.
  ASSERT_EQ(store.GetString("Empty", buffer, &size, "default"), buffer);
  EXPECT_STREQ(buffer, "");
}

TEST_F(SettingsStoreTest, ValuesOfAnotherTypeOrSizeReadAsTheDefault) {
  struct Case {
    const char* name;
    std::uint32_t type;
    std::string bytes;
  };
  // GetInt accepts only a number value of exactly four bytes. Text, four binary bytes and numbers
  // of 2 or 8 bytes all give 77.
  const Case cases[] = {
      {"text as number", platform::kRegistryText, std::string("1", 2)},
      {"binary of four bytes", platform::kRegistryBinary, std::string(4, '\1')},
      {"short number", platform::kRegistryNumber, std::string(2, '\1')},
      {"long number", platform::kRegistryNumber, std::string(8, '\1')},
  };
  for (const Case& c : cases) {
    PutRaw(c.name, c.type, c.bytes);
    EXPECT_EQ(store.GetInt(c.name, 77u), 77u) << c.name;
  }
  // The reverse holds too: a number read through GetString yields the default, and the size
  // becomes 8, the length of "fallback" without its zero.
  store.SetInt("number as text", 5);
  char buffer[16] = "untouched";
  std::uint32_t size = sizeof buffer;
  EXPECT_EQ(store.GetString("number as text", buffer, &size, "fallback"), buffer);
  EXPECT_STREQ(buffer, "fallback");
  EXPECT_EQ(size, 8u) << "the size of a default is its length";
}

TEST_F(SettingsStoreTest, GetStringNeverLeavesAnUnterminatedOrOverfullBuffer) {
  store.SetString("Long", "0123456789abcdef");
  store.SetString("Empty", "");
  struct Case {
    const char* what;
    const char* name;
    std::uint32_t capacity;
    const char* defaultText;
    bool expectBuffer;
    const char* expected;
  };
  // With capacity 8, a value that does not fit falls back to the default cut to 7 characters and a
  // zero. With no default, the result is null, the buffer empty and the size 0. A one-byte buffer
  // can hold only the zero.
  const Case cases[] = {
      {"too long, no default", "Long", 8, nullptr, false, ""},
      {"too long, default fits", "Long", 8, "abc", true, "abc"},
      {"too long, default cut at the capacity", "Long", 8, "a default longer than eight", true, "a defau"},
      {"missing, no default", "Missing", 8, nullptr, false, ""},
      {"fits exactly", "Long", 17, nullptr, true, "0123456789abcdef"},
      {"too long, default exactly as long as the buffer", "Long", 8, "abcdefgh", true, "abcdefg"},
      {"empty text in a one-byte buffer", "Empty", 1, nullptr, true, ""},
      {"missing, one-byte buffer, no default", "Missing", 1, nullptr, false, ""},
      {"too long, one-byte buffer, default", "Long", 1, "abc", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char buffer[32];
    // Filling with X lets the check below see any byte written at the capacity.
    std::memset(buffer, 'X', sizeof buffer);
    std::uint32_t size = c.capacity;
    char* result = store.GetString(c.name, buffer, &size, c.defaultText);
    // Even a null result leaves an empty, terminated buffer.
    EXPECT_EQ(result != nullptr, c.expectBuffer);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(buffer[c.capacity], 'X') << "written past the capacity";
    if (!c.expectBuffer) {
      EXPECT_EQ(size, 0u);
    }
  }
}

TEST_F(SettingsStoreTest, AStoredTextWithoutItsTerminatorIsStillReadAsText) {
  // "abc" is stored without a zero, yet GetString still ends it in the buffer.
  PutRaw("Bare", platform::kRegistryText, "abc");  // no terminating zero
  char buffer[8];
  std::memset(buffer, 'X', sizeof buffer);
  std::uint32_t size = sizeof buffer;
  ASSERT_EQ(store.GetString("Bare", buffer, &size, nullptr), buffer);
  EXPECT_STREQ(buffer, "abc");
  // Seven bytes in an 8-byte buffer leave one for the added zero, and the size reports the 7
  // stored.
  PutRaw("Seven", platform::kRegistryText, "abcdefg");  // leaves just the room for a terminator
  size = sizeof buffer;
  ASSERT_EQ(store.GetString("Seven", buffer, &size, nullptr), buffer);
  EXPECT_STREQ(buffer, "abcdefg");
  EXPECT_EQ(size, 7u);
  // Eight bytes leave no room for a zero, so the call fails as for a too-long value, emptying the
  // buffer.
  PutRaw("Full", platform::kRegistryText, "abcdefgh");  // fills the buffer, no room for a terminator
  size = sizeof buffer;
  EXPECT_EQ(store.GetString("Full", buffer, &size, nullptr), nullptr);
  EXPECT_STREQ(buffer, "");
}

TEST_F(SettingsStoreTest, WritesWithMissingArgumentsFailAndChangeNothing) {
  // A null name or text fails with 0, and nothing lands under the name or under an empty name.
  EXPECT_EQ(store.SetString(nullptr, "x"), 0);
  EXPECT_EQ(store.SetString("Name", nullptr), 0);
  EXPECT_EQ(store.SetInt(nullptr, 1), 0);
  EXPECT_FALSE(host::GetRegistryValue(kKey, "Name"));
  EXPECT_FALSE(host::GetRegistryValue(kKey, ""));
}

TEST_F(SettingsStoreTest, AfterCloseReadsGiveDefaultsWritesFailAndNoHandleIsLeft) {
  store.SetInt("Kept", 3);
  // After Close the store holds no handle, so the calls below cannot reach the stored 3.
  store.Close();
  EXPECT_EQ(host::OpenRegistryHandles(), 0);
  EXPECT_EQ(store.GetInt("Kept", 9u), 9u);
  EXPECT_EQ(store.SetInt("Kept", 4), 0);
  EXPECT_EQ(store.SetString("Text", "x"), 0);
  char buffer[8] = "old";
  std::uint32_t size = sizeof buffer;
  EXPECT_EQ(store.GetString("Text", buffer, &size, nullptr), nullptr);
  EXPECT_EQ(size, 0u);
  store.Close();  // a second close does nothing
}

TEST(SettingsStoreOpenTest, SubKeysBaseAndRefusedLevels) {
  struct Case {
    const char* what;
    const char* subKey;
    const char* base;
    const char* denied;  // a key the user may not create
    int expected;
    const char* valueKey;  // where a value lands; null when Open fails
  };
  // A base replaces Software under the root, and a sub-key adds a level below the version. A
  // refused level at any depth makes Open return 0.
  const Case cases[] = {
      {"sub-key", "Options", nullptr, nullptr, 1, "HKLM\\Software\\Maker\\Game\\1.0\\Options"},
      {"other base", nullptr, "Games", nullptr, 1, "HKLM\\Games\\Maker\\Game\\1.0"},
      {"company refused", nullptr, nullptr, "HKLM\\Software\\Maker", 0, nullptr},
      {"version refused", nullptr, nullptr, "HKLM\\Software\\Maker\\Game\\1.0", 0, nullptr},
      {"sub-key refused", "Options", nullptr, "HKLM\\Software\\Maker\\Game\\1.0\\Options", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ResetPlatform();
    if (c.denied) host::DenyKeyCreation(c.denied);
    SettingsStore store;
    EXPECT_EQ(store.Open("Maker", "Game", "1.0", c.subKey, platform::kRegistryLocalMachine, c.base), c.expected);
    // isOpen mirrors Open's result, and productName is kept even when Open fails.
    EXPECT_EQ(store.isOpen, c.expected);
    EXPECT_STREQ(store.productName, "Game");
    if (c.valueKey) {
      EXPECT_EQ(store.SetInt("Value", 1), 1);
      EXPECT_TRUE(host::GetRegistryValue(c.valueKey, "Value")) << c.valueKey;
      store.Close();
    } else {
      EXPECT_EQ(store.SetInt("Value", 1), 0);
    }
    // Whether Open succeeded or stopped at a refused level, no registry handle may stay open.
    EXPECT_EQ(host::OpenRegistryHandles(), 0) << "handles left open";
  }
}

// What an account may do with each key of the chain, as an administrator
// or Windows XP's defaults set it: plain accounts may only read
// HKLM\Software; an administrator may have opened the keys below it.
TEST(SettingsStoreOpenTest, EachLevelIsAskedOnlyForTheRightsTheStoreNeeds) {
  // kRead lets a key be opened but not changed, kReadAndCreate adds sub-key creation, and kValues
  // adds value writes.
  constexpr std::uint32_t kRead = platform::kKeyRead;
  constexpr std::uint32_t kReadAndCreate = platform::kKeyRead | platform::kKeyCreateSubKey;
  constexpr std::uint32_t kValues = platform::kKeyRead | platform::kKeySetValue;
  struct Case {
    const char* what;
    bool installed;  // the whole chain exists already
    std::uint32_t maker, product, version;  // rights granted on each key
    int expected;
  };
  // Open needs write rights only on the version key. An installed chain under read-only maker and
  // product keys still opens, but a read-only version key does not. A missing product key cannot
  // be created under a maker key that may not get sub-keys.
  const Case cases[] = {
      {"only the values key writable", true, kRead, kRead, kValues, 1},
      {"maker and product may get subkeys, values key made on the first run", false, kReadAndCreate,
       kReadAndCreate, kValues, 1},
      {"values key read-only", true, kRead, kRead, kRead, 0},
      {"product key missing below a read-only maker key", false, kRead, kRead, kValues, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ResetPlatform();
    host::PutRegistryKey("HKLM\\Software");
    // Software stays read-only throughout, so Open must ask it for no more than reading.
    host::LimitKeyRights("HKLM\\Software", kRead);
    host::PutRegistryKey("HKLM\\Software\\Maker");
    host::LimitKeyRights("HKLM\\Software\\Maker", c.maker);
    if (c.installed) {
      host::PutRegistryKey("HKLM\\Software\\Maker\\Game");
      host::PutRegistryKey("HKLM\\Software\\Maker\\Game\\1.0");
    }
    // Rights are set by path even where the key is not there yet, as with the product and version
    // keys in the cases that are not installed.
    host::LimitKeyRights("HKLM\\Software\\Maker\\Game", c.product);
    host::LimitKeyRights("HKLM\\Software\\Maker\\Game\\1.0", c.version);
    SettingsStore store;
    EXPECT_EQ(store.Open("Maker", "Game", "1.0", nullptr, platform::kRegistryLocalMachine, nullptr), c.expected);
    if (c.expected) {
      EXPECT_EQ(store.SetInt("Runs", 3), 1);
      // The round trip shows the version key was opened with value rights.
      EXPECT_EQ(store.GetInt("Runs", 0), 3u);
      store.Close();
    }
    EXPECT_EQ(host::OpenRegistryHandles(), 0) << "handles left open";
  }
}

// The model the tests above rely on follows Windows' rule: a new key is
// checked against its parent key's access list, whatever rights the parent's
// handle holds.
TEST(RegistryModelTest, CreatingAKeyIsCheckedAgainstTheParentsAccessListNotItsHandle) {
  struct Case {
    const char* what;
    std::uint32_t parentList;
    long expected;
  };
  const Case cases[] = {
      {"the list allows sub-keys", platform::kKeyRead | platform::kKeyCreateSubKey, platform::kRegistryOk},
      {"the list allows reading only", platform::kKeyRead, platform::kRegistryAccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::ResetPlatform();
    host::PutRegistryKey("HKLM\\Software");
    host::PutRegistryKey("HKLM\\Software\\Maker");
    host::LimitKeyRights("HKLM\\Software\\Maker", c.parentList);
    platform::RegistryKey maker = 0;
    // The maker key is opened for reading only, so any success below comes from its access list.
    ASSERT_EQ(platform::RegistryOpenKey(platform::kRegistryLocalMachine, "Software\\Maker", platform::kKeyRead, &maker),
              platform::kRegistryOk);
    platform::RegistryKey game = 0;
    EXPECT_EQ(platform::RegistryCreateKey(maker, "Game", platform::kKeyRead, &game), c.expected)
        << "through a handle opened for reading only";
    // game stays 0 when creation is refused, so it is closed only when a key was made.
    if (game) platform::RegistryCloseKey(game);
    platform::RegistryCloseKey(maker);
  }
}

}  // namespace
