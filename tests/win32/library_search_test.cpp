// tests/win32/library_search_test.cpp: after start-up's library-search set-up,
// a library that lies only in the current folder is not found by its name,
// and is still loaded by its full path (as the renderer modules are).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/library_search.h"
#include "tests/support/kit_folder.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(LibrarySearchTest, TheCurrentFolderIsOutOfTheSearchButAFullPathStillLoads) {
  CurrentScratchFolder folder("tarvo library search");
  ASSERT_TRUE(folder.Entered());
  const std::string planted = folder.PathOf("PLANTED.DLL");
  ASSERT_TRUE(CopyFileA(KitPath("game\\SOFTWARE.REN").c_str(), planted.c_str(), FALSE)) << GetLastError();

  HMODULE before = LoadLibraryA("PLANTED.DLL");
  ASSERT_NE(before, nullptr) << "the fixture is wrong: the current folder was never searched";
  FreeLibrary(before);

  platform::KeepCurrentFolderOutOfLibrarySearch();
  HMODULE byName = LoadLibraryA("PLANTED.DLL");
  if (byName) FreeLibrary(byName);
  EXPECT_EQ(byName, nullptr) << "a library in the current folder was still found by its name";
  HMODULE byPath = LoadLibraryA(planted.c_str());
  EXPECT_NE(byPath, nullptr) << "the full path no longer loads, error " << GetLastError();
  if (byPath) FreeLibrary(byPath);
}

}  // namespace
