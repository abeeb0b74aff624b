// tests/win32/manifest_test.cpp: the application manifest, read back from the
// built TARVODEM.EXE, and its effect on a program that carries it (this test
// program links the same resources).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/kit_folder.h"

namespace {

std::string LauncherManifest() {
  HMODULE launcher = LoadLibraryExA(KitPath("game\\TARVODEM.EXE").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (launcher == nullptr) return {};
  std::string text;
  // Resource 1 of type 24 is the manifest the loader reads at process start.
  if (HRSRC found = FindResourceA(launcher, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    if (HGLOBAL loaded = LoadResource(launcher, found))
      text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(launcher, found));
  }
  FreeLibrary(launcher);
  return text;
}

TEST(ManifestTest, TheLauncherDeclaresDpiAwarenessStylesAndSystemsUpToSevenButNoExecutionLevel) {
  const std::string manifest = LauncherManifest();
  ASSERT_FALSE(manifest.empty()) << "no manifest resource in " << KitPath("game\\TARVODEM.EXE");
  const char* const required[] = {
      ">true</dpiAware>",
      ">system</dpiAwareness>",
      "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
  };
  for (const char* piece : required) EXPECT_NE(manifest.find(piece), std::string::npos) << "missing: " << piece;
  // A program that names Windows 8 or later is no longer offered display
  // modes below 32 bits per pixel, and the adapter module lists the modes
  // inside the Launcher's process: the Display dialog would lose every
  // 16-bit mode that the game (which has no manifest) can still set.
  const char* const laterSystems[][2] = {
      {"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}", "Windows 8"},
      {"{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "Windows 8.1"},
      {"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}", "Windows 10 and 11"},
  };
  for (const auto& later : laterSystems)
    EXPECT_EQ(manifest.find(later[0]), std::string::npos)
        << "the manifest names " << later[1] << ": the Display dialog would offer no mode below 32 bits per pixel";
  // Every supportedOS entry must be one of the two above; a new, unknown
  // one would be a system after 7 as well.
  size_t entries = 0;
  for (size_t at = manifest.find("<supportedOS"); at != std::string::npos; at = manifest.find("<supportedOS", at + 1))
    ++entries;
  EXPECT_EQ(entries, 2u) << "supportedOS entries other than Vista and 7";
  // An execution level would cost the registry virtualization that lets a
  // plain user save the settings.
  for (const char* piece : {"<trustInfo", "<requestedPrivileges", "<requestedExecutionLevel"})
    EXPECT_EQ(manifest.find(piece), std::string::npos) << "must not declare: " << piece;
}

TEST(ManifestTest, ItMakesTheProgramDpiAwareAndBindsCommonControlsSix) {
  // The build targets systems older than the call, so it is looked up.
  using IsAware = BOOL(WINAPI*)();
  auto isAware = reinterpret_cast<IsAware>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "IsProcessDPIAware")));
  ASSERT_NE(isAware, nullptr);
  EXPECT_TRUE(isAware()) << "the loader did not take the DPI awareness from the manifest";
  ACTCTX_SECTION_KEYED_DATA redirect{};
  redirect.cbSize = sizeof redirect;
  ASSERT_TRUE(FindActCtxSectionStringA(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, "comctl32.dll",
                                       &redirect))
      << "no redirection of comctl32.dll in the process's activation context, error " << GetLastError();
}

}  // namespace
