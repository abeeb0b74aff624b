// tests/win32/artwork_resources_test.cpp: the artwork as linked into the
// program, found by name and type the way the Launcher asks for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>

namespace {

// The handle of the running test program itself, whose image carries the linked artwork, so every
// lookup below searches this executable.
HMODULE Module() { return GetModuleHandleA(nullptr); }

struct Found {
  const std::uint8_t* data = nullptr;
  DWORD size = 0;
};

// Finds, loads and locks the resource in turn, returning the empty Found at the first step that
// fails. The size comes from the resource entry, and the locked pointer stays valid as long as the
// module is loaded, so nothing is released.
Found FindData(const char* name, const char* type) {
  Found found;
  HRSRC info = FindResourceA(Module(), name, type);
  if (!info) return found;
  HGLOBAL loaded = LoadResource(Module(), info);
  if (!loaded) return found;
  found.data = static_cast<const std::uint8_t*>(LockResource(loaded));
  found.size = SizeofResource(Module(), info);
  return found;
}

// Little-endian reads: bytes 0x40 0x01 give 0x40 | 0x100 = 320. U32 joins two such halves, low
// half first.
std::uint32_t U16(const std::uint8_t* p) { return p[0] | p[1] << 8; }
std::uint32_t U32(const std::uint8_t* p) { return U16(p) | U16(p + 2) << 16; }

// The palette and the sound are user-defined types looked up by their type
// name; a resource compiler that numbered them instead would lose them.
TEST(ArtworkResourcesTest, BackdropPaletteAndSoundAreFoundByNameAndType) {
  // A size of 0 skips the size check. The bitmap's 77864 bytes are a 40-byte info header, 256
  // colours at 4 bytes each (1024) and 320 × 240 one-byte pixels (76800). Rows need no padding
  // because 320 is a multiple of 4.
  const struct {
    const char* type;
    const char* typeLabel;
    DWORD size;  // 0: any
  } cases[] = {
      {RT_BITMAP, "RT_BITMAP", 40 + 1024 + 320 * 240},
      {"PALETTE", "PALETTE", 768},
      {"WAVE", "WAVE", 0},
  };
  for (const auto& c : cases) {
    const Found found = FindData("TARVO", c.type);
    ASSERT_NE(found.data, nullptr) << "\"TARVO\" of type " << c.typeLabel << " not found, error "
                                   << GetLastError();
    if (c.size) {
      EXPECT_EQ(found.size, c.size) << "size of \"TARVO\" of type " << c.typeLabel;
    }
  }
}

// The bitmap resource is the file without its 14-byte file header: the
// reader takes it as info header, 256 colours and the pixels.
TEST(ArtworkResourcesTest, BackdropBitmapStartsWithItsInfoHeader) {
  const Found found = FindData("TARVO", RT_BITMAP);
  // Guards the reads below, which all fall within the 40-byte header: size at offset 0, width at
  // 4, height at 8 and bit count at 14.
  ASSERT_GE(found.size, 40u);
  EXPECT_EQ(U32(found.data), 40u) << "header size";
  EXPECT_EQ(U32(found.data + 4), 320u) << "width";
  EXPECT_EQ(U32(found.data + 8), 240u) << "height";
  EXPECT_EQ(U16(found.data + 14), 8u) << "bits per pixel";
}

TEST(ArtworkResourcesTest, WelcomeSoundIsAWaveFile) {
  const Found found = FindData("TARVO", "WAVE");
  ASSERT_GE(found.size, 12u);
  EXPECT_EQ(std::memcmp(found.data, "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(found.data + 8, "WAVE", 4), 0);
  // The RIFF size counts everything after its own "RIFF" tag and size field, 8 bytes in all, so a
  // 1000-byte resource must hold 992; any trailing bytes in the resource break the match.
  EXPECT_EQ(U32(found.data + 4), found.size - 8) << "RIFF size against the resource size";
}

TEST(ArtworkResourcesTest, LinkCursorsLoadWithTheirHotSpotOnTheFingertip) {
  for (const char* name : {"WEBHAND", "WEBCLICK"}) {
    HCURSOR cursor = LoadCursorA(Module(), name);
    ASSERT_NE(cursor, nullptr) << name << " not loaded, error " << GetLastError();
    ICONINFO info = {};
    // GetIconInfo hands back new bitmaps that the caller must delete, which is why both are freed
    // at the end of each pass.
    ASSERT_TRUE(GetIconInfo(cursor, &info)) << name;
    EXPECT_FALSE(info.fIcon) << name << " loaded as an icon";
    EXPECT_EQ(info.xHotspot, 5u) << name;
    EXPECT_EQ(info.yHotspot, 4u) << name;
    BITMAP mask = {};
    ASSERT_TRUE(GetObjectA(info.hbmMask, sizeof mask, &mask)) << name;
    EXPECT_EQ(mask.bmWidth, 32) << name;
    EXPECT_EQ(info.hbmColor, nullptr) << name << " should be two-colour, with no colour bitmap";
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

TEST(ArtworkResourcesTest, ProgramIconOffersEverySizeTheSystemAsksFor) {
  ASSERT_NE(LoadIconA(Module(), "ICON"), nullptr) << "error " << GetLastError();
  const Found group = FindData("ICON", RT_GROUP_ICON);
  ASSERT_GE(group.size, 6u);
  const std::uint32_t count = U16(group.data + 4);
  // The group resource is a 6-byte header with the image count at offset 4, then one 14-byte entry
  // per image whose first byte is its width. Three images need 6 + 42 = 48 bytes.
  ASSERT_GE(group.size, 6 + 14 * count);
  std::set<int> sizes;
  for (std::uint32_t i = 0; i < count; ++i) sizes.insert(group.data[6 + 14 * i]);
  for (int wanted : {16, 32, 48}) {
    EXPECT_TRUE(sizes.count(wanted)) << "no " << wanted << " x " << wanted << " image";
    HICON icon = static_cast<HICON>(LoadImageA(Module(), "ICON", IMAGE_ICON, wanted, wanted, 0));
    ASSERT_NE(icon, nullptr) << wanted;
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP colour = {};
    ASSERT_TRUE(GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour));
    EXPECT_EQ(colour.bmWidth, wanted);
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
}

}  // namespace
