// tests/win32/code_page_paths_test.cpp: the seam over the real calls in a
// folder named in letters the system code page cannot write (Cyrillic and
// CJK beside code page 1252): the folder, its files, a module in it and a
// program started in it are reached by their UTF-8 paths; names leave for
// the game and the screen in the code page, '?' for a letter it lacks.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/module_contract.h"
#include "platform/modules.h"
#include "platform/processes.h"
#include "tests/support/kit_folder.h"

namespace {

// "Tarvo Демо 東京" and a module named "Рендер.REN", as UTF-16 and as the
// UTF-8 the seam carries.
const std::wstring kFolderName = L"Tarvo \u0414\u0435\u043c\u043e \u6771\u4eac";
const std::string kFolderNameUtf8 = "Tarvo \xd0\x94\xd0\xb5\xd0\xbc\xd0\xbe \xe6\x9d\xb1\xe4\xba\xac";
const std::wstring kModuleName = L"\u0420\u0435\u043d\u0434\u0435\u0440.REN";
const std::string kModuleNameUtf8 = "\xd0\xa0\xd0\xb5\xd0\xbd\xd0\xb4\xd0\xb5\xd1\x80.REN";

std::wstring Wide(const std::string& ansi) {
  std::wstring wide(ansi.size() + 1, L'\0');
  int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, &wide[0], static_cast<int>(wide.size()));
  wide.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
  return wide;
}

// The foreign-named folder below the system's temporary folder, holding a
// renderer module under an ASCII and under a foreign name and the stand-in
// game; the current folder is somewhere else and is put back at the end.
class CodePagePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    DWORD length = GetTempPathW(MAX_PATH, temp);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    parent = std::wstring(temp, length);
    folder = parent + kFolderName;
    before = platform::CurrentFolder();
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring module = Wide(KitPath("game\\ADAPTER.REN"));
    ASSERT_TRUE(CopyFileW(module.c_str(), (folder + L"\\ADAPTER.REN").c_str(), FALSE)) << GetLastError();
    ASSERT_TRUE(CopyFileW(module.c_str(), (folder + L"\\" + kModuleName).c_str(), FALSE)) << GetLastError();
    ASSERT_TRUE(CopyFileW(Wide(KitPath("game\\CLIENT.EXE")).c_str(), (folder + L"\\CLIENT.EXE").c_str(), FALSE));
    DeleteFileW((folder + L"\\client_log.txt").c_str());
    ASSERT_TRUE(SetCurrentDirectoryW(parent.c_str()));
    parentUtf8 = platform::CurrentFolder();
    if (parentUtf8.size() > 3 && parentUtf8.back() != '\\') parentUtf8 += '\\';
    folderUtf8 = parentUtf8 + kFolderNameUtf8;
  }
  void TearDown() override { platform::SetCurrentFolder(before); }

  std::wstring parent, folder;
  std::string before, parentUtf8, folderUtf8;
};

TEST_F(CodePagePathsTest, TheFolderIsEnteredAndReportedWhole) {
  ASSERT_TRUE(platform::SetCurrentFolder(folderUtf8)) << "the folder could not be entered by its UTF-8 path";
  wchar_t current[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, current);
  EXPECT_EQ(std::wstring(current), folder);
  EXPECT_EQ(platform::CurrentFolder(), folderUtf8);
  EXPECT_EQ(platform::LongPathForm(folderUtf8), folderUtf8);
}

TEST_F(CodePagePathsTest, FilesInTheFolderAreFoundListedAndRead) {
  const std::string module = folderUtf8 + "\\ADAPTER.REN";
  EXPECT_EQ(platform::GetPathKind(folderUtf8.c_str()), platform::PathKind::Directory);
  EXPECT_EQ(platform::GetPathKind(module.c_str()), platform::PathKind::File);
  platform::FileReader reader;
  ASSERT_TRUE(reader.Open(module.c_str()));
  char start[2] = {};
  EXPECT_EQ(reader.ReadAt(0, start, 2), 2u);
  EXPECT_EQ(std::string(start, 2), "MZ");

  std::vector<std::string> listed = platform::FindFiles((folderUtf8 + "\\*.REN").c_str());
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{"ADAPTER.REN", kModuleNameUtf8})) << "names come back in UTF-8";
}

TEST_F(CodePagePathsTest, AModuleInTheFolderIsLoadedByItsFullPath) {
  for (const std::string& name : {std::string("ADAPTER.REN"), kModuleNameUtf8}) {
    SCOPED_TRACE(name);
    platform::ModuleHandle module = platform::OpenModule((folderUtf8 + "\\" + name).c_str());
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    EXPECT_NE(platform::FindModuleExport(module, "GetSupportedModes"), nullptr);
    platform::CloseModule(module);
  }
}

// The game is an ANSI program: it is started in the folder, where it opens
// its files by relative names, and reads the line back byte for byte.
TEST_F(CodePagePathsTest, TheGameStartedThroughTheShellRunsInTheFolder) {
  SetEnvironmentVariableA("TARVO_CLIENT_SILENT", "1");
  const std::string arguments = "-windowtitle \"Tarvo Demo\" +name J\xe9r\xf4me";  // "Jérôme" in code page 1252
  ASSERT_EQ(platform::StartProcessWithConsent(folderUtf8 + "\\CLIENT.EXE", arguments, folderUtf8, nullptr),
            platform::ConsentStart::started);
  std::string line;
  for (int waited = 0; waited < 15000 && line.empty(); waited += 50) {
    Sleep(50);
    HANDLE log = CreateFileW((folder + L"\\client_log.txt").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
    if (log == INVALID_HANDLE_VALUE) continue;
    char text[1024];
    DWORD got = 0;
    if (ReadFile(log, text, sizeof text, &got, nullptr)) line.assign(text, got);
    CloseHandle(log);
  }
  ASSERT_FALSE(line.empty()) << "the game recorded no start in the folder";
  ASSERT_GE(line.size(), arguments.size() + 1);
  EXPECT_EQ(line.substr(line.size() - arguments.size() - 1), arguments + "\n") << line;
}

// Letters the code page lacks become '?', never a look-alike that could
// name another file; its own letters keep their bytes.
TEST(SystemCodePageTextTest, LettersTheCodePageLacksBecomeQuestionMarks) {
  if (GetACP() != 1252) GTEST_SKIP() << "the cases are those of code page 1252; this system's is " << GetACP();
  struct Case {
    const char* utf8;
    const char* expected;
  } cases[] = {
      {"ADAPTER.REN", "ADAPTER.REN"},
      {"J\xc3\xa9r\xc3\xb4me \xe2\x82\xac", "J\xe9r\xf4me \x80"},                       // é ô €
      {"\xc5\x81\xc3\xb3" "d\xc5\xba.REN", "?\xf3" "d?.REN"},  // Łódź: no L, no z
      {"\xd0\xa0\xd0\xb5\xd0\xbd\xd0\xb4\xd0\xb5\xd1\x80.REN", "??????.REN"},           // Рендер
      {"\xe6\x9d\xb1\xe4\xba\xac", "??"},                                               // 東京
  };
  for (const Case& c : cases) EXPECT_EQ(platform::SystemCodePageText(c.utf8), c.expected) << c.utf8;
}

}  // namespace
