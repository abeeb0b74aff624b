// tests/win32/library_search_test.cpp: after start-up's library-search set-up,
// a library that lies only in the current folder is not found by its name,
// and is still loaded by its full path (as the renderer modules are); a
// module whose helper library lies only on PATH still loads; and a program
// the Launcher starts gets the search the Launcher started with.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "display/display_config.h"
#include "display/renderer_scan.h"
#include "platform/library_search.h"
#include "tests/support/kit_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/wine.h"

namespace {

bool LoadsByName(const char* name) {
  HMODULE module = LoadLibraryA(name);
  if (module) FreeLibrary(module);
  return module != nullptr;
}

// Wine 8 keeps the current folder in the search after SetDllDirectoryA("")
// (only a real folder takes it out), so there only the full-path load can
// be seen; on Windows the whole test holds.
TEST(LibrarySearchTest, TheCurrentFolderIsOutOfTheSearchButAFullPathStillLoads) {
  CurrentScratchFolder folder("tarvo library search");
  ASSERT_TRUE(folder.Entered());
  const std::string planted = folder.PathOf("PLANTED.DLL");
  ASSERT_TRUE(CopyFileA(KitPath("game\\SOFTWARE.REN").c_str(), planted.c_str(), FALSE)) << GetLastError();
  ASSERT_TRUE(LoadsByName("PLANTED.DLL")) << "the fixture is wrong: the current folder was never searched";

  platform::KeepCurrentFolderOutOfLibrarySearch();
  HMODULE byPath = LoadLibraryA(planted.c_str());
  EXPECT_NE(byPath, nullptr) << "the full path no longer loads, error " << GetLastError();
  if (byPath) FreeLibrary(byPath);
  if (RunsUnderWine()) GTEST_SKIP() << "Wine does not take the current folder out for SetDllDirectoryA(\"\")";

  EXPECT_FALSE(LoadsByName("PLANTED.DLL")) << "a library in the current folder was still found by its name";
  // Windows passes the folder set with SetDllDirectoryA on to the programs
  // a process starts; while the game is started, the search is the one the
  // Launcher found.
  {
    platform::LibrarySearchAsFoundAtStart asAtStart;
    EXPECT_TRUE(LoadsByName("PLANTED.DLL")) << "the game would start with the Launcher's library search";
  }
  EXPECT_FALSE(LoadsByName("PLANTED.DLL")) << "the current folder is kept out again after the start";
}

// A renderer module's own imports are looked for as by name: a helper that
// a card maker's software installed into a folder on PATH must still be
// found, or the module drops out of the Display dialog while the game
// itself could load it.
TEST(LibrarySearchTest, AModuleWhoseHelperLibraryIsOnlyOnPathIsListed) {
  const std::string helperFolder = KitPath("test-renderer-helper");
  char previousPath[32768] = "";
  GetEnvironmentVariableA("PATH", previousPath, sizeof previousPath);
  SetEnvironmentVariableA("PATH", (helperFolder + ";" + previousPath).c_str());
  char previousFolder[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, previousFolder);
  const std::string moduleFolder = KitPath("test-renderers-helped");
  ASSERT_TRUE(SetCurrentDirectoryA(moduleFolder.c_str())) << "no folder " << moduleFolder;

  platform::KeepCurrentFolderOutOfLibrarySearch();
  DisplayConfig config;
  EXPECT_EQ(ScanRenderers(config, nullptr), 1) << "HELPED.REN, whose TARVOHLP.DLL lies on PATH, is not listed";

  SetCurrentDirectoryA(previousFolder);
  SetEnvironmentVariableA("PATH", previousPath);
}

}  // namespace
