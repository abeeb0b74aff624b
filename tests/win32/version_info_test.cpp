// tests/win32/version_info_test.cpp: the version information of the files a
// player gets, read back from the built files as Explorer's Details tab and
// crash reports read it: GetFileVersionInfoA, then VerQueryValueA for the
// fixed part, the translation and each string under that translation.
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tarvo_version.h"
#include "tests/support/kit_folder.h"

namespace {

// One file's version information, as GetFileVersionInfoA returns it.
class VersionInfo {
 public:
  explicit VersionInfo(const std::string& path) {
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) {
      error_ = "GetFileVersionInfoSizeA found none (error " + std::to_string(GetLastError()) + ")";
      return;
    }
    data_.resize(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, data_.data())) {
      error_ = "GetFileVersionInfoA failed (error " + std::to_string(GetLastError()) + ")";
      data_.clear();
    }
  }

  bool Read() const { return !data_.empty(); }
  const std::string& Error() const { return error_; }

  const VS_FIXEDFILEINFO* Fixed() {
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), "\\", &value, &length) || length < sizeof(VS_FIXEDFILEINFO)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(value);
  }

  // The language and code page pairs of "\VarFileInfo\Translation".
  std::vector<std::pair<WORD, WORD>> Translations() {
    void* value = nullptr;
    UINT length = 0;
    std::vector<std::pair<WORD, WORD>> pairs;
    if (!VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", &value, &length)) return pairs;
    const WORD* words = static_cast<const WORD*>(value);
    for (UINT at = 0; at + 2 * sizeof(WORD) <= length; at += 2 * sizeof(WORD))
      pairs.emplace_back(words[at / sizeof(WORD)], words[at / sizeof(WORD) + 1]);
    return pairs;
  }

  // A string of the block the pair names; "(missing)" when there is none.
  std::string String(std::pair<WORD, WORD> translation, const char* name) {
    char query[96];
    std::snprintf(query, sizeof query, "\\StringFileInfo\\%04X%04X\\%s", translation.first, translation.second, name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), query, &value, &length)) return "(missing)";
    return length == 0 ? std::string() : std::string(static_cast<const char*>(value));
  }

 private:
  std::vector<char> data_;
  std::string error_;
};

struct ShippedFile {
  const char* path;  // below the build folder or the kit
  const char* description;
  const char* originalName;
  const char* internalName;
  DWORD fileType;
};

const ShippedFile kShippedFiles[] = {
    {"game\\TARVODEM.EXE", "Tarvo Demo Launcher", "TARVODEM.EXE", "TARVODEM", VFT_APP},
    {"game\\RENSCAN.EXE", "Tarvo Demo renderer scan", "RENSCAN.EXE", "RENSCAN", VFT_APP},
    {"game\\ADAPTER.REN", "Tarvo Demo display adapter renderer", "ADAPTER.REN", "ADAPTER", VFT_DLL},
    {"game\\SOFTWARE.REN", "Tarvo Demo software renderer", "SOFTWARE.REN", "SOFTWARE", VFT_DLL},
};

// The build number changes with every release; the rest is the product's.
constexpr DWORD kVersionMS = (TARVO_VERSION_MAJOR << 16) | TARVO_VERSION_MINOR;
constexpr DWORD kVersionLS = (TARVO_VERSION_PATCH << 16) | TARVO_VERSION_BUILD;
static_assert(TARVO_VERSION_MAJOR == 2 && TARVO_VERSION_MINOR == 1, "the Launcher's version is 2.1");

std::string VersionText(DWORD most, DWORD least) {
  return std::to_string(HIWORD(most)) + "." + std::to_string(LOWORD(most)) + "." + std::to_string(HIWORD(least)) +
         "." + std::to_string(LOWORD(least));
}

TEST(VersionInfoTest, FixedPartGivesVersionAndBuildAndTheKindOfFile) {
  for (const ShippedFile& file : kShippedFiles) {
    SCOPED_TRACE(file.path);
    VersionInfo info(KitPath(file.path));
    ASSERT_TRUE(info.Read()) << info.Error();
    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(fixed, nullptr) << "no fixed part (\\)";
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(VersionText(fixed->dwFileVersionMS, fixed->dwFileVersionLS), VersionText(kVersionMS, kVersionLS))
        << "file version";
    EXPECT_EQ(VersionText(fixed->dwProductVersionMS, fixed->dwProductVersionLS), VersionText(kVersionMS, kVersionLS))
        << "product version";
    // A release build: not debug, not a pre-release, no private or special
    // build whose strings a reader would then look for.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "flags 0x" << std::hex << fixed->dwFileFlags;
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32)) << std::hex << "0x" << fixed->dwFileOS;
    EXPECT_EQ(fixed->dwFileType, file.fileType);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    // No build time: two builds of one commit are the same file.
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
  }
}

TEST(VersionInfoTest, OneUsEnglishAnsiBlockHoldsEveryStringOfTheFile) {
  for (const ShippedFile& file : kShippedFiles) {
    SCOPED_TRACE(file.path);
    VersionInfo info(KitPath(file.path));
    ASSERT_TRUE(info.Read()) << info.Error();
    // Readers take the block the translation names; a block of another name
    // than the translation says is never found.
    const auto translations = info.Translations();
    ASSERT_EQ(translations.size(), 1u) << "translations in \\VarFileInfo\\Translation";
    EXPECT_EQ(translations[0].first, 0x0409) << "language (U.S. English)";
    EXPECT_EQ(translations[0].second, 1252) << "code page (Windows ANSI)";

    const std::string version = VersionText(kVersionMS, kVersionLS);
    const struct {
      const char* name;
      std::string expected;
    } strings[] = {
        {"CompanyName", "Corvath Productions"},
        {"FileDescription", file.description},
        {"FileVersion", version},
        {"InternalName", file.internalName},
        {"LegalCopyright", "Copyright (C) 1999 Corvath Productions.  All rights reserved."},
        {"OriginalFilename", file.originalName},
        {"ProductName", "Tarvo Demo"},
        {"ProductVersion", version},
    };
    for (const auto& string : strings) {
      const std::string value = info.String(translations[0], string.name);
      EXPECT_EQ(value, string.expected) << string.name;
      // Vista and later take a program without an execution level (the
      // Launcher has none) whose version strings hold one of these words
      // for an installer, and start it only as an administrator.
      std::string lower = value;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const char* word : {"install", "setup", "update", "patch"})
        EXPECT_EQ(lower.find(word), std::string::npos) << string.name << " holds \"" << word << "\"";
    }
  }
}

}  // namespace
