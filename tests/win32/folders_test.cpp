// tests/win32/folders_test.cpp: the folder seam over the real calls: the
// program's own path, the current folder as the system reports it (no
// trailing backslash but at a root), and long forms of short names.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/folders.h"
#include "shell/program_folder.h"

namespace {

std::string FullPath(const std::string& name) {
  char full[MAX_PATH];
  DWORD length = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
  return length > 0 && length < sizeof full ? std::string(full, length) : std::string();
}

// A folder with a long name for one test; the current folder is put back
// afterwards.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    before = platform::CurrentFolder();
    ASSERT_FALSE(before.empty());
    folder = FullPath("Folder With A Long Name");
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_EQ(GetFileAttributesA(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD{FILE_ATTRIBUTE_DIRECTORY});
  }
  void TearDown() override {
    SetCurrentDirectoryA(before.c_str());
    RemoveDirectoryA(folder.c_str());
  }
  std::string before;
  std::string folder;
};

TEST_F(FolderTest, TheProgramsPathIsItsFullFileName) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(platform::ProgramFilePath(), std::string(path, length));
  std::string whole(path, length);
  EXPECT_EQ(ProgramFolderOf(platform::ProgramFilePath()), whole.substr(0, whole.find_last_of('\\')))
      << "the folder part drops the file name and its backslash";
}

TEST_F(FolderTest, TheCurrentFolderIsReportedWithoutATrailingBackslashButAtARoot) {
  ASSERT_TRUE(platform::SetCurrentFolder(folder + "\\"));
  EXPECT_EQ(platform::CurrentFolder(), folder);
  ASSERT_TRUE(platform::SetCurrentFolder("C:\\"));
  EXPECT_EQ(platform::CurrentFolder(), "C:\\");
  EXPECT_FALSE(platform::SetCurrentFolder(folder + "\\missing"));
  EXPECT_EQ(platform::CurrentFolder(), "C:\\") << "a refused change leaves the folder";
}

TEST_F(FolderTest, ShortNamesHaveTheirLongFormAndOtherPathsStayAsTheyAre) {
  char shortName[MAX_PATH];
  DWORD length = GetShortPathNameA(folder.c_str(), shortName, sizeof shortName);
  ASSERT_GT(length, 0u);
  ASSERT_NE(std::string(shortName, length), folder) << "the file system gives no short names";
  EXPECT_EQ(platform::LongPathForm(std::string(shortName, length)), folder);
  EXPECT_EQ(platform::LongPathForm(folder), folder);
  EXPECT_EQ(platform::LongPathForm(folder + "\\missing"), folder + "\\missing");

  // Entered by its short name, the folder is reported so.
  ASSERT_TRUE(platform::SetCurrentFolder(std::string(shortName, length)));
  EXPECT_FALSE(SameFolderName(platform::CurrentFolder(), folder));
  EXPECT_TRUE(SameFolderName(platform::LongPathForm(platform::CurrentFolder()), folder));
}

}  // namespace
